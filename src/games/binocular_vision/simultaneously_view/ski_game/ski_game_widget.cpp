#include "games/binocular_vision/simultaneously_view/ski_game/ski_game_widget.h"

#include "common/utils/common_util.h"
#include "games/kit/overlay_host.h"

namespace ski_game {

SkiGameWidget::SkiGameWidget(simultaneously_view::ScreenServices services, QWidget* parent)
    : SVGameScreen({.topLine = false, .barSpacing = 0, .belowHelp = 50}, services, parent)
{
    QPointer<SkiGameWidget> self(this);
    game_ = std::make_shared<SkiGame>(
        [self](const QString& message) {
            if (self)
                self->_handleStateChange(message);
        },
        services.sound);
    hostGame(game_, {});

    if (showControls()) {
        joystick_ = new VirtualJoystick(this, {
            .onLeft = [self](bool held) { if (self) self->game_->setLeftMoving(held); },
            .onRight = [self](bool held) { if (self) self->game_->setRightMoving(held); },
            .onUp = [self](bool held) { if (self && held) self->game_->increaseSpeed(); },
            .onDown = [self](bool held) { if (self && held) self->game_->decreaseSpeed(); },
        });
        if (QWidget* cards = overlayWidget())
            joystick_->stackUnder(cards);
    }
}

void SkiGameWidget::resizeEvent(QResizeEvent* event)
{
    SVGameScreen::resizeEvent(event);
    if (joystick_)
        joystick_->place(size());
}

void SkiGameWidget::showTutorial()
{
    game_->isPlaying = false;
    showCard(QStringLiteral("训练说明"),
             QStringLiteral("1. 使用 ← → 方向键控制滑雪者左右移动\n2. 使用 ↑ ↓ 方向键控制速度\n3. 注意避开障碍物"),
             QStringLiteral("好的"), [game = game_.get()] { game->start(); });
}

void SkiGameWidget::_handleStateChange(const QString& message)
{
    if (message == QStringLiteral("game_over"))
        showGameOverOverlay();
}

void SkiGameWidget::showGameOverOverlay()
{
    showCard(QStringLiteral("结果"), QStringLiteral("撞到障碍物了"), QStringLiteral("再来一次"),
             [game = game_.get()] { game->restart(); });
}

} // namespace ski_game
