#pragma once

#include "games/binocular_vision/simultaneously_view/components/hold_button.h"

#include <functional>

namespace ski_game {

// Four held buttons for screens without a keyboard: ↑ over ← in the lower
// left, ↓ over → in the lower right. Each callback gets true on the press and
// false on the release. The buttons are children of the screen, placed by place().
class VirtualJoystick {
public:
    struct Callbacks {
        std::function<void(bool)> onLeft;
        std::function<void(bool)> onRight;
        std::function<void(bool)> onUp;
        std::function<void(bool)> onDown;
    };

    VirtualJoystick(QWidget* screen, Callbacks callbacks);

    void place(const QSize& screen);
    // Keeps the buttons under `layer` (the card slot).
    void stackUnder(QWidget* layer);

    simultaneously_view::HoldButton* left;
    simultaneously_view::HoldButton* right;
    simultaneously_view::HoldButton* up;
    simultaneously_view::HoldButton* down;
};

} // namespace ski_game
