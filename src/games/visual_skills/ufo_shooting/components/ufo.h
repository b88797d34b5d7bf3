#pragma once

#include "engine/components/position_component.h"

namespace ufo_shooting {

// A flying saucer: it crosses the game at a fixed velocity unless paused and
// shows its remaining hit points above itself.
class Ufo : public pyrix::PositionComponent {
public:
    static constexpr double kSide = 60;

    Ufo(int hp, const pyrix::Vec2& position, const pyrix::Vec2& size, const pyrix::Vec2& velocity);

    pyrix::Vec2 velocity;
    int hp;
    bool isPaused = false;

    // One hit; true when no hit points are left.
    bool hit();
    // The shot box: 1.5 times the saucer's size around its centre, right and bottom edges out.
    bool containsPoint(const pyrix::Vec2& point) const;

    void update(double dt) override;
    void render(QPainter& canvas) override;
};

} // namespace ufo_shooting
