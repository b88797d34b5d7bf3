/*
 * Creates the left and right hold buttons as children of the screen, turns each button's press and
 * release into one held(bool) callback, and places both in the bottom corners.
 */
#include "games/binocular_vision/simultaneously_view/components/arrow_controls.h"

namespace simultaneously_view {
namespace {
constexpr int kMargin = 20;
constexpr int kTallScreen = 450;
constexpr int kTallMargin = 80;

HoldButton* holdButton(HoldButton::Icon icon, const HoldButton::Look& look, QWidget* screen,
                       const std::function<void(bool)>& onHeld)
{
    auto* button = new HoldButton(icon, look, screen);
    button->onPressed = [onHeld] { onHeld(true); };
    button->onReleased = [onHeld] { onHeld(false); };
    return button;
}
} // namespace

ArrowControls::ArrowControls(QWidget* screen, HoldButton::Look look, std::function<void(bool)> onLeft,
                             std::function<void(bool)> onRight)
    : left(holdButton(HoldButton::Icon::left, look, screen, onLeft)),
      right(holdButton(HoldButton::Icon::right, look, screen, onRight))
{
    place(screen->size());
}

void ArrowControls::place(const QSize& screen) const
{
    // A default-made pair has no buttons, so placing it does nothing.
    if (!left)
        return;
    // For an 800×600 screen with 60 px buttons the bottom margin is 80 and top is 600−80−60 = 460,
    // with the left button at x 20 and the right at x 800−20−60 = 720. At 400 px tall the margin
    // is 20 and top is 320.
    const int bottom = screen.height() > kTallScreen ? kTallMargin : kMargin;
    const int top = screen.height() - bottom - left->height();
    left->move(kMargin, top);
    right->move(screen.width() - kMargin - right->width(), top);
}

} // namespace simultaneously_view
