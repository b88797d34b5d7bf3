/*
 * Hosts a SaveBeeGame in the shared game frame and turns its state messages into the screen's
 * cards. The game reports through one callback, which holds a guarded pointer to the widget. The
 * help button and the first frame open the instructions, whose button starts the game. A game-over
 * message brings a card whose button restarts the game.
 */
#include "games/binocular_vision/simultaneously_view/save_bee_sv/save_bee_widget.h"

#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/kit/overlay_message.h"

namespace save_bee_sv {

SaveBeeWidget::SaveBeeWidget(ScreenServices services, QWidget* parent) : GameScreenFrame(std::move(services), parent)
{
    // QPointer turns null when the widget is destroyed, so the callback stored in the game checks
    // it before calling into the widget.
    QPointer<SaveBeeWidget> self(this);
    game_ = std::make_shared<SaveBeeGame>(this->services(), SaveBeeCallbacks{
        .onStateChanged = [self](const QString& message) { if (self) self->_handleStateChange(message); },
    });
    hostGame(game_);
    addLeftColumn({.onHelp = [this] { showTutorial(); }, .alignment = Qt::AlignLeft});
}

void SaveBeeWidget::showTutorial()
{
    // Everything stands still under the card; the spider timer goes on.
    game_->pause();
    showInstructions({
        .message = QStringLiteral("训练前，请配戴好红蓝眼镜\n\n1. 蜜蜂在中心，蜘蛛会从四周向蜜蜂移动\n2. "
                                  "输入蜘蛛身上的字母可以消灭蜘蛛\n3. 蜘蛛碰到蜜蜂会持续扣血\n4. 血量耗尽游戏结束"),
        .buttons = {{.text = QStringLiteral("好的"), .onPressed = [this] { game_->start(); }, .startsRound = true}},
    });
}

void SaveBeeWidget::_handleStateChange(const QString& message)
{
    // Only the game-over state is acted on; every other message is ignored here.
    if (message == simultaneously_view::states::kGameOver)
        showGameOverOverlay();
}

void SaveBeeWidget::showGameOverOverlay()
{
    overlay().setValue(new OverlayMessage({.title = QStringLiteral("失败了"),
                                           .message = QStringLiteral("小蜜蜂坚持不住了"),
                                           .actions = {cardAction(QStringLiteral("再来一次"),
                                                                  [this] { game_->restart(); })}}));
}

} // namespace save_bee_sv
