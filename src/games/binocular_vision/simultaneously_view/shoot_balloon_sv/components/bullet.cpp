/*
 * Makes the pellet, a centre-anchored circle with a red multiply paint, and moves it right on each
 * update.
 */
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/components/bullet.h"

namespace shoot_balloon_sv {
namespace {
pyrix::Paint pelletPaint()
{
    pyrix::Paint paint(QColor::fromRgba(0xFFFF0000));
    paint.setCompositionMode(QPainter::CompositionMode_Multiply);
    return paint;
}
} // namespace

Bullet::Bullet(const pyrix::Vec2& centre)
    : CircleComponent(Options{.radius = kRadius, .position = centre, .paint = pelletPaint(), .anchor = pyrix::Anchor::center})
{
}

// Moves speed times dt, e.g. 400 × 0.016 = 6.4 px a frame; only the game removes it.
void Bullet::update(double dt) { position().setX(position().x() + kSpeed * dt); }

} // namespace shoot_balloon_sv
