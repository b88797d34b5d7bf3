/*
 * Particle bursts for the animal-frame game. FireworkEffect, given a box, adds kParticleCount
 * FireworkParticle children at the box's centre. Each child gets a random direction, speed and
 * palette colour drawn from the caller's generator. After that, each particle moves, falls and
 * fades on its own, and removes itself when its life reaches zero. The effect component itself is
 * left in place.
 */
#include "games/binocular_vision/simultaneously_view/animal_frame/components/firework_component.h"

#include "engine/rendering/paint_scope.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace animal_frame {

const std::array<QColor, 6> FireworkEffect::kPalette{
    QColor::fromRgba(0xFFF44336), QColor::fromRgba(0xFF2196F3), QColor::fromRgba(0xFF4CAF50),
    QColor::fromRgba(0xFFFFEB3B), QColor::fromRgba(0xFF9C27B0), QColor::fromRgba(0xFFFF9800)};

FireworkParticle::FireworkParticle(const pyrix::Vec2& position, const pyrix::Vec2& velocity, const QColor& color)
    : pyrix::PositionComponent(
          Options{.position = position, .size = pyrix::Vec2(kSize, kSize), .anchor = pyrix::Anchor::center}),
      velocity(velocity), paint(color)
{
}

void FireworkParticle::update(double dt)
{
    // Moves with the velocity from before this frame's gravity; gravity then adds kGravity·dt
    // downward, since y grows down the screen.
    position() += velocity * dt;
    velocity.setY(velocity.y() + kGravity * dt);
    // Life drops by kFadeRate = 2 per second, so a particle lasts 0.5 s. At dt = 0.1 it goes from
    // 1 to 0.8, and the alpha set below follows it.
    life = std::clamp(life - kFadeRate * dt, 0.0, 1.0);
    if (life > 0) {
        QColor color = paint.color();
        color.setAlphaF(float(life));
        paint.setColor(color);
    } else {
        removeFromParent();
    }
}

void FireworkParticle::render(QPainter& canvas)
{
    const pyrix::PaintScope scope(canvas, paint);
    // The dot is a circle filling its square box, so the radius is half of kSize.
    const double radius = size().x() / 2;
    canvas.drawEllipse(QPointF(radius, radius), radius, radius);
}

FireworkEffect::FireworkEffect(const pyrix::Vec2& position, const pyrix::Vec2& size, std::mt19937& random)
    : pyrix::PositionComponent(PositionComponent::Options{.position = position, .size = size})
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> entry(0, int(kPalette.size()) - 1);
    // The centre is in the effect's own coordinates, so every particle starts in the middle of the
    // box.
    const pyrix::Vec2 centre = size / 2;
    for (int i = 0; i < kParticleCount; ++i) {
        // The angle is uniform over a full turn. The speed is uniform in [100, 200) px/s because
        // kBaseSpeed is 200.
        const double angle = unit(random) * 2 * std::numbers::pi;
        const double speed = (0.5 + 0.5 * unit(random)) * kBaseSpeed;
        const QColor color = kPalette[size_t(entry(random))];
        add(std::make_shared<FireworkParticle>(centre, pyrix::Vec2(std::cos(angle) * speed, std::sin(angle) * speed),
                                               color));
    }
}

} // namespace animal_frame
