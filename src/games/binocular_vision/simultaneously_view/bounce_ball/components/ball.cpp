/*
 * Moves the ball and tests its contacts. update moves it by its velocity and keeps it inside the
 * game area's sides and top. checkCollision tests against a lifted box and reflects the ball.
 * bounce and reset set a fresh velocity of length speed. It reads the game's isPlaying, gameArea
 * and serveAngle through its game reference, so setGame must come before update or reset.
 */
#include "games/binocular_vision/simultaneously_view/bounce_ball/components/ball.h"

#include "engine/rendering/paint_scope.h"
#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_game.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace bounce_ball {

Ball::Ball(const pyrix::Vec2& centre, double radius, double speed)
    : HasGameRef(pyrix::PositionComponent::Options{
          .position = centre, .size = pyrix::Vec2(2 * radius, 2 * radius), .anchor = pyrix::Anchor::center}),
      radius(radius), speed(speed)
{
}

void Ball::update(double dt)
{
    BounceBallGame& owner = game();
    // The ball stands still while the game is stopped.
    if (!owner.isPlaying)
        return;
    const QRectF& area = owner.gameArea;
    double x = position().x() + velocity.x() * dt;
    double y = position().y() + velocity.y() * dt;
    if (x < area.left() + radius) {
        x = area.left() + radius;
        // abs rather than a plain flip, so a ball already heading back inward is not turned
        // outward again.
        velocity.setX(std::abs(velocity.x()));
    } else if (x > area.right() - radius) {
        x = area.right() - radius;
        velocity.setX(-std::abs(velocity.x()));
    }
    if (y < area.top() + radius) {
        y = area.top() + radius;
        velocity.setY(std::abs(velocity.y()));
    }
    setPosition({x, y});
}

bool Ball::checkCollision(const pyrix::PositionComponent& other)
{
    const double w = other.size().x();
    const double h = other.size().y();
    const double cx = other.position().x();
    // For example, a paddle at y = 500 with h = 18 is tested as a box spanning y 485 to 503.
    const double cy = other.position().y() - h / 3;
    const double bx = position().x();
    const double by = position().y();
    const double qx = std::clamp(bx, cx - w / 2, cx + w / 2);
    const double qy = std::clamp(by, cy - h / 2, cy + h / 2);
    // The nearest point of the box is found by clamping. The ball touches when that point lies
    // within radius of its centre.
    if (std::hypot(bx - qx, by - qy) > radius)
        return false;
    // A larger horizontal gap to the nearest point counts as a side contact and flips x; a tie
    // flips y.
    if (std::abs(bx - qx) > std::abs(by - qy))
        velocity.setX(-velocity.x());
    else
        velocity.setY(-velocity.y());
    return true;
}

void Ball::bounce(double offset)
{
    // Offset 0.5 gives 45°: about 0.707·speed to the right and 0.707·speed upward, since y grows
    // down.
    const double angle = offset * std::numbers::pi / 2;
    velocity = {std::sin(angle) * speed, -std::cos(angle) * speed};
}

void Ball::reset()
{
    BounceBallGame& owner = game();
    const QRectF& area = owner.gameArea;
    setPosition({area.center().x(), area.bottom() - 60});
    // Angle 0 serves straight up, at velocity (0, −speed).
    const double theta = owner.serveAngle();
    velocity = {std::sin(theta) * speed, -std::cos(theta) * speed};
}

void Ball::render(QPainter& canvas)
{
    const pyrix::PaintScope scope(canvas, paint);
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.drawEllipse(QPointF(size().x() / 2, 0), radius, radius);
}

} // namespace bounce_ball
