/*
 * Builds the balloon screen around one ShootBalloonGame. The help column and the first frame open
 * the instructions, whose button starts the round; the game's completion message shows a card
 * whose button restarts it. When showControls() returns true, three hold buttons call the game's
 * movement and shoot methods, and they are placed at the bottom corners on creation and on every
 * resize.
 */
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/shoot_balloon_widget.h"

#include "common/utils/common_util.h"
#include "games/binocular_vision/simultaneously_view/components/instructions_content.h"
#include "games/binocular_vision/simultaneously_view/components/plain_card.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/kit/overlay_message.h"
#include "games/kit/overlay_host.h"

namespace shoot_balloon_sv {
namespace {
const simultaneously_view::PlainCardStyle kCardStyle{
    .color = QColor::fromRgba(0xFF4CAF50), .radius = 8, .margin = 0, .spacing = 16};
const simultaneously_view::HoldButton::Look kControlLook{
    .side = 60, .radius = 30, .background = QColor(0, 0, 0, 77), .iconColor = Qt::white, .iconSize = 40};
constexpr int kMargin = 20;
constexpr int kTallScreen = 450;
constexpr int kTallMargin = 80;
constexpr int kButtonGap = 8;
} // namespace

ShootBalloonWidget::ShootBalloonWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    // The QPointer becomes null when the widget is destroyed, so a state change that arrives later
    // is dropped.
    QPointer<ShootBalloonWidget> self(this);
    game_ = std::make_shared<ShootBalloonGame>(this->services(), ShootBalloonCallbacks{
        .onStateChanged = [self](const QString& message) { if (self) self->_handleStateChange(message); },
    });
    hostGame(game_);
    addLeftColumn({.onHelp = [this] { showTutorial(); }, .alignment = Qt::AlignLeft});

    if (showControls()) {
        // The buttons work whether or not the game plays.
        ShootBalloonGame* game = game_.get();
        up_ = _buildControlButton(
            simultaneously_view::HoldButton::Icon::up, [game] { game->setUpMoving(true); },
            [game] { game->setUpMoving(false); });
        down_ = _buildControlButton(
            simultaneously_view::HoldButton::Icon::down, [game] { game->setDownMoving(true); },
            [game] { game->setDownMoving(false); });
        fire_ = _buildControlButton(simultaneously_view::HoldButton::Icon::fire, [game] { game->shoot(); });
        placeControls();
    }
}

simultaneously_view::HoldButton* ShootBalloonWidget::_buildControlButton(simultaneously_view::HoldButton::Icon icon,
                                                                        std::function<void()> onPressed,
                                                                        std::function<void()> onReleased)
{
    // The button is a child of this widget; onReleased may be an empty function, as it is for
    // fire.
    auto* button = new simultaneously_view::HoldButton(icon, kControlLook, this);
    button->onPressed = std::move(onPressed);
    button->onReleased = std::move(onReleased);
    // Under the left bar and the cards.
    if (QWidget* cards = overlayWidget())
        button->stackUnder(cards);
    return button;
}

void ShootBalloonWidget::resizeEvent(QResizeEvent* event)
{
    GameScreenFrame::resizeEvent(event);
    placeControls();
}

void ShootBalloonWidget::placeControls()
{
    // Without on-screen controls up_ stays null and there is nothing to place.
    if (!up_)
        return;
    // Example: height 600 > 450 gives a bottom margin of 80; with 60-px buttons, down sits at y
    // 460, up at y 392, and fire at y 460 with x = width − 80.
    const int bottom = height() > kTallScreen ? kTallMargin : kMargin;
    const int downTop = height() - bottom - down_->height();
    down_->move(kMargin, downTop);
    up_->move(kMargin, downTop - kButtonGap - up_->height());
    fire_->move(width() - kMargin - fire_->width(), height() - bottom - fire_->height());
}

void ShootBalloonWidget::showTutorial()
{
    // The game goes on behind the instructions.
    showInstructions({
        .content = simultaneously_view::instructionsContent(
            QStringLiteral("训练前，请配戴好红蓝眼镜"),
            {QStringLiteral("1. 使用↑↓方向键控制小老鼠上下移动"), QStringLiteral("2. 按空格或发射键发射弹丸射击气球")}),
        .buttons = {{.text = QStringLiteral("开始训练"), .onPressed = [this] { game_->start(); }, .startsRound = true}},
    });
}

void ShootBalloonWidget::_handleStateChange(const QString& message)
{
    // Only the completion message is handled; any other message is ignored.
    if (message == simultaneously_view::states::kGameComplete)
        showGameCompleteOverlay();
}

void ShootBalloonWidget::showGameCompleteOverlay()
{
    // restart resets the balloons and the mouse, then starts, so the card's button begins a fresh
    // round.
    const OverlayMessageAction again = cardAction(QStringLiteral("重新开始"), [this] { game_->restart(); });
    overlay().setValue(new simultaneously_view::PlainCard(QStringLiteral("恭喜完成训练！"), QStringLiteral("要重新开始吗？"),
                                                          {simultaneously_view::raisedButton(again)}, kCardStyle));
}

} // namespace shoot_balloon_sv
