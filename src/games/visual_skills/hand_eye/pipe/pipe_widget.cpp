#include "games/visual_skills/hand_eye/pipe/pipe_widget.h"

#include "common/widget/common_widget.h"
#include "games/kit/overlay_message.h"

#include <QPointer>
#include <QVBoxLayout>

namespace hand_eye::pipe {
namespace {
const QString kDialogPrefix = QStringLiteral("showDialog:");
} // namespace

PipeWidget::PipeWidget(PipeCallbacks services, QWidget* parent) : GameScreenFrame({.sound = services.sound}, parent)
{
    statusLine_ = strokeText(QStringLiteral("准备开始"));
    QPointer<PipeWidget> self(this);
    services.onStateChange = [self](const QString& text) {
        if (self)
            self->handleStateChange(text);
    };
    game_ = std::make_shared<PipeGame>(std::move(services));
    hostGame(game_);

    auto* top = new QWidget;
    auto* line = new QVBoxLayout(top);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(statusLine_, 0, Qt::AlignHCenter);
    setTopArea(top, 24);
    addLeftColumn({.onHelp = [this] { showTutorial(); }, .onRestart = [this] { restart(); }});
}

void PipeWidget::restart()
{
    if (!game_->pipe)
        return;
    game_->reset();
    game_->start();
}

void PipeWidget::showTutorial()
{
    QPointer<PipeWidget> self(this);
    overlay().setValue(new OverlayMessage({
        .title = QStringLiteral("训练说明"),
        .message = QStringLiteral("1. 用鼠标拖动红色小球\n2. 沿着蓝色管道移动\n3. 将小球移动到最右侧终点"),
        .actions = {{.onTap =
                         [self] {
                             if (!self)
                                 return;
                             self->overlay().clear();
                             self->game_->start();
                         },
                     .text = QStringLiteral("好的")}},
    }));
}

void PipeWidget::handleStateChange(const QString& text)
{
    if (!text.startsWith(kDialogPrefix)) {
        statusLine_->setText(text);
        return;
    }
    QPointer<PipeWidget> self(this);
    std::vector<OverlayMessageAction> actions;
    if (game_->level < PipeGame::maxLevel) {
        actions.push_back({.onTap =
                               [self] {
                                   if (!self)
                                       return;
                                   self->overlay().clear();
                                   self->game_->nextLevel();
                               },
                           .text = QStringLiteral("下一关")});
    }
    actions.push_back({.onTap =
                           [self] {
                               if (!self)
                                   return;
                               self->overlay().clear();
                               self->restart();
                           },
                       .text = QStringLiteral("再来一次")});
    overlay().setValue(new OverlayMessage({.title = text.mid(kDialogPrefix.size()), .actions = std::move(actions)}));
}

} // namespace hand_eye::pipe
