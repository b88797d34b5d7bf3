/*
 * Creates four 50-px hold buttons as children of the screen and turns each callback into a press
 * and release pair. It places them in two columns at the bottom corners, raised 60 px on screens
 * taller than 450.
 */
#include "games/binocular_vision/simultaneously_view/ski_game/components/virtual_joystick.h"

namespace ski_game {
namespace {
using simultaneously_view::HoldButton;

constexpr int kMargin = 20;
constexpr int kUpperRow = 90;
constexpr int kTallScreen = 450;
constexpr int kTallLift = 60;

HoldButton* directionButton(HoldButton::Icon icon, QWidget* screen, std::function<void(bool)> onHeld)
{
    auto* button = new HoldButton(icon, {.side = 50, .radius = 25, .background = QColor(0, 0, 0, 77),
                                         .iconColor = Qt::black, .iconSize = 30},
                                  screen);
    // Each callback is called without a check, so all four must be set; an empty std::function
    // throws std::bad_function_call.
    button->onPressed = [onHeld] { onHeld(true); };
    button->onReleased = [onHeld] { onHeld(false); };
    return button;
}
} // namespace

VirtualJoystick::VirtualJoystick(QWidget* screen, Callbacks callbacks)
    : left(directionButton(HoldButton::Icon::left, screen, callbacks.onLeft)),
      right(directionButton(HoldButton::Icon::right, screen, callbacks.onRight)),
      up(directionButton(HoldButton::Icon::up, screen, callbacks.onUp)),
      down(directionButton(HoldButton::Icon::down, screen, callbacks.onDown))
{
    place(screen->size());
}

void VirtualJoystick::place(const QSize& screen)
{
    // Example with height 600 and 50-px buttons: lift 60 puts up at y 400 and left at y 470,
    // leaving a 20-px gap between them.
    const int lift = screen.height() > kTallScreen ? kTallLift : 0;
    const auto bottomAt = [&](HoldButton* button, int x, int above) {
        button->move(x, screen.height() - above - lift - button->height());
    };
    // The right column is aligned by the right button's width alone; down shares that x.
    const int rightX = screen.width() - kMargin - right->width();
    bottomAt(up, kMargin, kUpperRow);
    bottomAt(left, kMargin, kMargin);
    bottomAt(down, rightX, kUpperRow);
    bottomAt(right, rightX, kMargin);
}

void VirtualJoystick::stackUnder(QWidget* layer)
{
    for (HoldButton* button : {left, right, up, down})
        button->stackUnder(layer);
}

} // namespace ski_game
