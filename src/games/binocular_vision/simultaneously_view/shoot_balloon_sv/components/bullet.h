#pragma once

#include "engine/components/shapes/circle_component.h"

namespace shoot_balloon_sv {

// A red pellet flying right at 400 px/s, playing or not, multiplied over
// what it passes. Its position is its centre.
class Bullet : public pyrix::CircleComponent {
public:
    static constexpr double kRadius = 5;
    static constexpr double kSpeed = 400;

    explicit Bullet(const pyrix::Vec2& centre);

    void update(double dt) override;
};

} // namespace shoot_balloon_sv
