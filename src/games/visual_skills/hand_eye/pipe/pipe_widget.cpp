/*
 * Hosts PipeGame under a status line with a help and restart column, and routes the game's state
 * texts: plain text goes to the status line, and a notice request opens a completion card with a
 * next-level action below the last level and a retry action.
 */
#include "games/visual_skills/hand_eye/pipe/pipe_widget.h"

#include "common/widget/common_widget.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/overlay_message.h"

#include <QPointer>
#include <QVBoxLayout>

namespace hand_eye::pipe {

PipeWidget::PipeWidget(ScreenServices services, QWidget* parent) : GameScreenFrame(std::move(services), parent)
{
    statusLine_ = strokeText(QStringLiteral("准备开始"));
    // The game's callback holds only a guarded pointer, so a text arriving after the widget is
    // gone does nothing.
    QPointer<PipeWidget> self(this);
    game_ = std::make_shared<PipeGame>(this->services(), PipeCallbacks{.onStateChange = [self](const QString& text) {
                                           if (self)
                                               self->handleStateChange(text);
                                       }});
    hostGame(game_);

    auto* top = new QWidget;
    auto* line = new QVBoxLayout(top);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(statusLine_, 0, Qt::AlignHCenter);
    setTopArea(top, 24);
    addLeftColumn({.onHelp = [this] { showTutorial(); }, .onRestart = [this] { game_->restart(); }});
}

void PipeWidget::showTutorial()
{
    showInstructions({.message = QStringLiteral("1. 用鼠标拖动红色小球\n2. 沿着蓝色管道移动\n3. 将小球移动到最右侧终点"),
                      .buttons = {{.text = QStringLiteral("好的"), .onPressed = [this] {
                                       // Over a finished level the instructions took the
                                       // completion card's place: the level is played again.
                                       if (game_->isCompleted)
                                           game_->restart();
                                       else
                                           game_->start();
                                   }, .startsRound = true}}});
}

void PipeWidget::handleStateChange(const QString& text)
{
    // Only a notice request yields a title; any other text is a status.
    const std::optional<QString> title = requestedNotice(text);
    if (!title) {
        statusLine_->setText(text);
        return;
    }
    std::vector<OverlayMessageAction> actions;
    // The last level's card offers no next level, matching nextLevel's refusal to pass maxLevel.
    if (game_->level < PipeGame::maxLevel)
        actions.push_back(cardAction(QStringLiteral("下一关"), [this] { game_->nextLevel(); }));
    actions.push_back(cardAction(QStringLiteral("再来一次"), [this] { game_->restart(); }));
    overlay().setValue(new OverlayMessage({.title = *title, .actions = std::move(actions)}));
}

} // namespace hand_eye::pipe
