#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"

namespace bounce_ball {

class BounceBallGame;

// The red ball. It moves itself and bounces off the side walls and the top;
// there is no wall at the bottom. Its centre is its position.
class Ball : public pyrix::HasGameRef<BounceBallGame, pyrix::PositionComponent> {
public:
    Ball(const pyrix::Vec2& centre, double radius, double speed);

    double radius;
    double speed;
    pyrix::Vec2 velocity{0, 0};
    pyrix::Paint paint{QColor::fromRgba(0xFFFF0000)};

    void update(double dt) override;
    void render(QPainter& canvas) override;

    // Whether the ball touches `other`'s box, lifted by a third of its height as
    // the drawings are; a touch turns the velocity along the nearer axis.
    bool checkCollision(const pyrix::PositionComponent& other);
    // Off the paddle: straight up at offset 0, 45° at ±0.5.
    void bounce(double offset);
    // Serves from above the middle of the bottom, at up to 30° either side.
    void reset();
};

} // namespace bounce_ball
