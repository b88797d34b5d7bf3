#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"

#include <QColor>
#include <QRectF>

namespace bounce_ball {

// The blue paddle; its centre is its position.
class Paddle : public pyrix::PositionComponent {
public:
    Paddle(const pyrix::Vec2& centre, const pyrix::Vec2& size);

    pyrix::Paint paint{QColor::fromRgba(0xFF0000FF)};

    // Back above the middle of the area's bottom.
    void reset(const QRectF& area);
    void render(QPainter& canvas) override;
};

// One brick, pure red or pure blue; its centre is its position.
class Brick : public pyrix::PositionComponent {
public:
    Brick(const pyrix::Vec2& centre, const pyrix::Vec2& size, const QColor& color);

    const QColor color;

    void render(QPainter& canvas) override;

private:
    pyrix::Paint paint_;
};

} // namespace bounce_ball
