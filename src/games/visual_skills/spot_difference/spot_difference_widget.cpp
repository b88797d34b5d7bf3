#include "games/visual_skills/spot_difference/spot_difference_widget.h"

#include "common/widget/common_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/overlay_message.h"

#include <QPointer>
#include <QVBoxLayout>

namespace spot_difference {
namespace {

constexpr int kTextTop = 8;

} // namespace

SpotDifferenceWidget::SpotDifferenceWidget(QWidget* parent, GameSoundInterface* sound) : GameScreenFrame({.sound = sound}, parent)
{
    QPointer<SpotDifferenceWidget> self(this);
    game_ = std::make_shared<SpotDifferenceGame>(SpotDifferenceCallbacks{
        .onRemainingChanged = [self](int remaining) { if (self) self->setRemaining(remaining); },
        .onGameComplete = [self] { if (self) self->showGameCompleteDialog(); },
        .sound = sound});
    hostGame(game_);

    auto* top = new QWidget;
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    remainingText_ = strokeText(QString());
    remainingText_->setObjectName(QStringLiteral("remaining"));
    column->addWidget(remainingText_, 0, Qt::AlignHCenter);
    setRemaining(0);
    setTopArea(top, kTextTop);
    addLeftButtons([this] { showTutorial(); });
}

void SpotDifferenceWidget::setRemaining(int remaining)
{
    remainingText_->setText(QStringLiteral("剩余差异\n") + QString::number(remaining));
    layoutLayers();
}

void SpotDifferenceWidget::showTutorial()
{
    const bool playing = game_->isPlaying;
    if (playing)
        game_->pauseGame();
    QPointer<SpotDifferenceWidget> self(this);
    const auto then = [self](void (SpotDifferenceGame::*step)()) {
        return [self, step] {
            if (!self)
                return;
            ((*self->game_).*step)();
            self->focusGame();
        };
    };
    std::vector<AlertCardAction> buttons;
    // The buttons are chosen once, as the dialog opens.
    if (playing) {
        buttons.push_back({QStringLiteral("重新开始"), then(&SpotDifferenceGame::startGame)});
        buttons.push_back({QStringLiteral("继续训练"), then(&SpotDifferenceGame::resumeGame)});
    } else {
        buttons.push_back({QStringLiteral("开始训练"), then(&SpotDifferenceGame::startGame)});
    }
    showAlert(this, QStringLiteral("找差异训练"),
              instructionLinesContent({QStringLiteral("1. 左右两边的图案有不同\n2. 需要全部找出所有不同点")}, 1.5),
              std::move(buttons));
}

void SpotDifferenceWidget::showGameCompleteDialog()
{
    QPointer<SpotDifferenceWidget> self(this);
    overlay().setValue(new OverlayMessage({.title = QStringLiteral("你真棒！"),
                                           .message = QStringLiteral("你找出了所有差异点"),
                                           .actions = {{.onTap =
                                                            [self] {
                                                                if (!self)
                                                                    return;
                                                                self->overlay().clear();
                                                                self->game_->startGame();
                                                            },
                                                        .text = QStringLiteral("再来一局")}}}));
}

} // namespace spot_difference
