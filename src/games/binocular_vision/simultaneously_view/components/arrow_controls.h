#pragma once

#include "games/binocular_vision/simultaneously_view/components/hold_button.h"

#include <functional>
#include <memory>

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
    // The arrows that steer `game` through its setLeftMoving and setRightMoving,
    // for as long as the game lives.
    template <typename Game>
    static ArrowControls steering(QWidget* screen, HoldButton::Look look, const std::shared_ptr<Game>& game)
    {
        const std::weak_ptr<Game> steered = game;
        return ArrowControls(
            screen, look,
            [steered](bool held) {
                if (const std::shared_ptr<Game> alive = steered.lock())
                    alive->setLeftMoving(held);
            },
            [steered](bool held) {
                if (const std::shared_ptr<Game> alive = steered.lock())
                    alive->setRightMoving(held);
            });
    }

    explicit operator bool() const { return left != nullptr; }
    // Called whenever the screen's size changes.
    void place(const QSize& screen) const;
};

} // namespace simultaneously_view
