/*
 * Builds a firework burst from child particle components. The effect's constructor seeds a
 * Mersenne Twister, from the options or from a random device, and adds twenty particles with
 * random direction, speed and palette colour. After that, each particle moves itself on every
 * update, falls under gravity, loses alpha as its life drains, and removes itself from its parent
 * when its life reaches zero.
 */
#include "widgets/firework_component.h"

#include "engine/rendering/paint_scope.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

const std::array<QColor, 6> FireworkEffect::kPalette{
    QColor::fromRgba(0xFFFF1744), QColor::fromRgba(0xFF2979FF), QColor::fromRgba(0xFF00E676),
    QColor::fromRgba(0xFFFFEA00), QColor::fromRgba(0xFFAA00FF), QColor::fromRgba(0xFFFF3D00)};

FireworkParticle::FireworkParticle(const pyrix::Vec2& velocity, const QColor& color)
    : pyrix::PositionComponent(Options{.position = pyrix::Vec2(0, 0),
                                       .size = pyrix::Vec2(kSize, kSize),
                                       .anchor = pyrix::Anchor::center}),
      velocity(velocity), paint(color)
{
}

void FireworkParticle::update(double dt)
{
    position() += velocity * dt;
    // Gravity changes the velocity after the move, so it affects the position from the next update
    // onward; positive y points down the screen.
    velocity.setY(velocity.y() + kGravity * dt);
    // At 1.5 per second, life runs out after about 0.67 s. The clamp keeps a large dt from driving
    // it below zero.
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
    // Centred on the local origin, the top-left corner of the box.
    const pyrix::PaintScope scope(canvas, paint);
    const double radius = size().x() / 2;
    canvas.drawEllipse(QPointF(0, 0), radius, radius);
}

FireworkEffect::FireworkEffect(const pyrix::Vec2& position, const pyrix::Vec2& size, Options options)
    : pyrix::PositionComponent(PositionComponent::Options{.position = position, .size = size}),
      random_(options.seed ? *options.seed : std::random_device{}()), alpha_(options.alpha)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> entry(0, int(kPalette.size()) - 1);
    for (int i = 0; i < kParticleCount; ++i) {
        // theta is uniform over the whole circle, so the dots spread evenly in every direction.
        const double theta = unit(random_) * 2 * std::numbers::pi;
        const double speed = (0.8 + 0.4 * unit(random_)) * kBaseSpeed;
        // The colour index runs from 0 to 5, covering every entry of the six-colour palette.
        QColor color = kPalette[size_t(entry(random_))];
        color.setAlphaF(float(alpha_));
        add(std::make_shared<FireworkParticle>(pyrix::Vec2(std::cos(theta) * speed, std::sin(theta) * speed), color));
    }
}
