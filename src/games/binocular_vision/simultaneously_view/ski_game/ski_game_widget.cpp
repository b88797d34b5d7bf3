/*
 * Builds the ski screen around a shared SkiGame and turns its state messages and the joystick's
 * presses into calls on the game. The game reports through SkiCallbacks: a game-over message
 * brings up the result card, whose button restarts the game. The instructions pause the game, and
 * their button calls start(). The help button and the first frame both open the instructions.
 */
#include "games/binocular_vision/simultaneously_view/ski_game/ski_game_widget.h"

#include "common/utils/common_util.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/kit/overlay_host.h"
#include "games/kit/overlay_message.h"

namespace ski_game {

SkiGameWidget::SkiGameWidget(ScreenServices services, QWidget* parent) : GameScreenFrame(std::move(services), parent)
{
    // QPointer goes null once the widget is destroyed, so a callback the game or joystick fires
    // later does nothing instead of reaching a freed widget.
    QPointer<SkiGameWidget> self(this);
    game_ = std::make_shared<SkiGame>(this->services(), SkiCallbacks{
        .onStateChanged = [self](const QString& message) { if (self) self->_handleStateChange(message); },
    });
    hostGame(game_);
    addLeftColumn({.onHelp = [this] { showTutorial(); }, .alignment = Qt::AlignLeft, .belowButtons = 50});

    if (showControls()) {
        joystick_ = new VirtualJoystick(this, {
            .onLeft = [self](bool held) { if (self) self->game_->setLeftMoving(held); },
            .onRight = [self](bool held) { if (self) self->game_->setRightMoving(held); },
            .onUp = [self](bool held) { if (self && held) self->game_->increaseSpeed(); },
            .onDown = [self](bool held) { if (self && held) self->game_->decreaseSpeed(); },
        });
        // Stacked under the overlay so the instruction and result cards cover the joystick.
        if (QWidget* cards = overlayWidget())
            joystick_->stackUnder(cards);
    }
}

void SkiGameWidget::resizeEvent(QResizeEvent* event)
{
    GameScreenFrame::resizeEvent(event);
    // joystick_ stays null when the controls are not shown, so there is nothing to place.
    if (joystick_)
        joystick_->place(size());
}

void SkiGameWidget::showTutorial()
{
    // Paused while the instructions are up; only the card's button calls start() again.
    game_->pause();
    showInstructions({
        .message = QStringLiteral("1. 使用 ← → 方向键控制滑雪者左右移动\n2. 使用 ↑ ↓ 方向键控制速度\n3. 注意避开障碍物"),
        .buttons = {{.text = QStringLiteral("好的"), .onPressed = [this] { game_->start(); }, .startsRound = true}},
    });
}

void SkiGameWidget::_handleStateChange(const QString& message)
{
    if (message == simultaneously_view::states::kGameOver)
        showGameOverOverlay();
}

void SkiGameWidget::showGameOverOverlay()
{
    overlay().setValue(new OverlayMessage(
        {.title = QStringLiteral("结果"),
         .message = QStringLiteral("撞到障碍物了"),
         .actions = {cardAction(QStringLiteral("再来一次"), [this] { game_->restart(); })}}));
}

} // namespace ski_game
