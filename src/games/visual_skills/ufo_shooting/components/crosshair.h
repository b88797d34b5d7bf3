#pragma once

#include "engine/components/position_component.h"

#include <QPen>

namespace ufo_shooting {

// The red sight that the mouse steers; shots land on its centre.
class Crosshair : public pyrix::PositionComponent {
public:
    static constexpr double kSide = 20;

    explicit Crosshair(const pyrix::Vec2& position);

    QPen paint;

    pyrix::Vec2 centre() const { return pyrix::Vec2(position().x() + size().x() / 2, position().y() + size().y() / 2); }
    void render(QPainter& canvas) override;
};

// The orange flash at a shot point: it grows and fades, then removes itself.
class Explosion : public pyrix::PositionComponent {
public:
    explicit Explosion(const pyrix::Vec2& position);

    QColor paint;
    double opacity = 1;
    double radius = 0;
    double maxRadius = 20;

    void update(double dt) override;
    void render(QPainter& canvas) override;
};

} // namespace ufo_shooting
