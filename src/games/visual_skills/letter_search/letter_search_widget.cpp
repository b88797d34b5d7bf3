#include "games/visual_skills/letter_search/letter_search_widget.h"

#include "common/widget/common_widget.h"
#include "games/kit/alert_card.h"

#include <QPointer>
#include <QVBoxLayout>

namespace letter_search {
namespace {

QString targetText(const QString& target) { return QStringLiteral("找到字母：") + target; }

} // namespace

LetterSearchWidget::LetterSearchWidget(GameSoundInterface* sound, QWidget* parent) : GameScreenFrame({.sound = sound}, parent)
{
    QPointer<LetterSearchWidget> self(this);
    game_ = std::make_shared<LetterSearchGame>(LetterSearchCallbacks{
        .onPlayingChanged = [self](bool playing) { if (self) self->playing_ = playing; },
        .onTargetChanged = [self](const QString& target) { if (self) self->targetLine_->setText(targetText(target)); },
        .sound = sound,
    });
    targetLine_ = strokeText(targetText(QString()), {.fontSize = 24,
                                                     .strokeColor = Qt::white,
                                                     .strokeWidth = 2,
                                                     .textColor = QColor::fromRgba(0xFFF44336)});
    hostGame(game_);
    auto* top = new QWidget;
    auto* line = new QVBoxLayout(top);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(targetLine_, 0, Qt::AlignHCenter);
    setTopArea(top, 24);
    addLeftButtons([this] { showTutorial(); });
}

void LetterSearchWidget::showTutorial()
{
    QPointer<LetterSearchWidget> self(this);
    const auto start = [self] {
        if (!self)
            return;
        self->game_->start();
        self->focusGame();
    };
    std::vector<AlertCardAction> buttons;
    if (game_->isPlaying) {
        buttons.push_back({QStringLiteral("重新开始"), start});
        buttons.push_back({QStringLiteral("继续训练"), [self] {
                               if (self)
                                   self->focusGame();
                           }});
    } else {
        buttons.push_back({QStringLiteral("开始训练"), start});
    }
    showAlert(this, QStringLiteral("训练说明"), screenTextLabel(QStringLiteral("根据上方红字提示，找出目标字母"), 14),
              std::move(buttons));
}

} // namespace letter_search
