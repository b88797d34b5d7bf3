#pragma once

#include "games/binocular_vision/simultaneously_view/components/hold_button.h"

#include <functional>

namespace simultaneously_view {

// The pair of held arrow buttons of the games steered left and right, for
// screens without a keyboard: 20 px in from the sides, 20 px above the bottom
// (80 px on screens taller than 450 px). Each reports held (true) and let go.
struct ArrowControls {
    HoldButton* left = nullptr;
    HoldButton* right = nullptr;

    ArrowControls() = default;
    ArrowControls(QWidget* screen, HoldButton::Look look, std::function<void(bool)> onLeft,
                  std::function<void(bool)> onRight);

    explicit operator bool() const { return left != nullptr; }
    // Called whenever the screen's size changes.
    void place(const QSize& screen) const;
};

} // namespace simultaneously_view
