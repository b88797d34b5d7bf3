/*
 * Draws one black 2 px outline (a circle, square or triangle) in its box and tests taps against
 * that box.
 */
#include "games/binocular_vision/stereoscopic_view/random_dot/components/reference_shape.h"

#include <QPainter>
#include <QPainterPath>

namespace stereo_random_dot {

ReferenceShape::ReferenceShape(ShapeType shapeType, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size}),
      shapeType(shapeType),
      paint(pyrix::Paint::stroke(QColor::fromRgba(0xFF000000), 2))
{
}

void ReferenceShape::render(QPainter& canvas)
{
    const double w = size().x();
    const double h = size().y();
    paint.applyTo(canvas);
    switch (shapeType) {
    // Both radii come from the width, so only a square box gives a circle that fills it; the game
    // uses side × side.
    case ShapeType::circle: canvas.drawEllipse(QPointF(w / 2, h / 2), w / 2, w / 2); break;
    case ShapeType::square: canvas.drawRect(QRectF(0, 0, w, h)); break;
    // The apex is at the top centre and the base runs along the bottom edge.
    case ShapeType::triangle: {
        QPainterPath path;
        path.moveTo(w / 2, 0);
        path.lineTo(w, h);
        path.lineTo(0, h);
        path.closeSubpath();
        canvas.drawPath(path);
        break;
    }
    }
}

bool ReferenceShape::containsPoint(const pyrix::Vec2& point) const
{
    // The test covers the whole box, not the outline, so a tap in a triangle's corner also counts.
    // Example: position (100, 200) and size 60 put (160, 230) inside, on the edge.
    const double x = point.x() - position().x();
    const double y = point.y() - position().y();
    return x >= 0 && x <= size().x() && y >= 0 && y <= size().y();
}

} // namespace stereo_random_dot
