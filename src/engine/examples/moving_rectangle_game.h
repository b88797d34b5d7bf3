#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/examples/demo_rectangle.h"
#include "engine/game/pyrix_game.h"

#include <memory>

namespace pyrixdemo {

// The engine's demo: on magenta, a blue box fills the middle and a red box
// drifts to the right at a steady speed, wrapping round, drawn with multiply
// blending so that where they overlap it is black. The arrow keys held down
// push the red box; both boxes follow the canvas when it is resized.
class MovingRectangleGame : public pyrix::PyrixGame, public pyrix::KeyboardEvents {
public:
    static constexpr double driftSpeed = 120;  // pixels per second, to the right
    static constexpr double steerSpeed = 200;  // pixels per second, per held arrow

    std::optional<QFuture<void>> onLoad() override;
    void onGameResize(const pyrix::Vec2& size) override;
    void update(double dt) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;

    DemoRectangle& red() { return *red_; }
    DemoRectangle& blue() { return *blue_; }
    // The steering the held arrows give, in units of steerSpeed.
    const pyrix::Vec2& steering() const { return steering_; }

private:
    void layOut(const pyrix::Vec2& previous);

    std::shared_ptr<DemoRectangle> red_;
    std::shared_ptr<DemoRectangle> blue_;
    pyrix::Vec2 steering_;
    pyrix::Vec2 laidOutFor_;
};

} // namespace pyrixdemo
