/*
 * Draws a circle inscribed in its box and tests points against a disc. The radius in the options
 * becomes a square box with sides twice as long. From then on the radius is read back from the
 * box, so resizing the box changes the circle.
 */
#include "engine/components/shapes/circle_component.h"

#include "engine/rendering/paint_scope.h"

#include <QPainter>
#include <algorithm>

namespace pyrix {

namespace {
ShapeComponent::Options circleShape(const CircleComponent::Options& options)
{
    ShapeComponent::Options shape;
    shape.position = options.position;
    // A radius of 5 gives a 10 by 10 box.
    shape.size = Vec2(2 * options.radius, 2 * options.radius);
    shape.anchor = options.anchor;
    shape.paint = options.paint;
    shape.priority = options.priority;
    return shape;
}
} // namespace

CircleComponent::CircleComponent() : CircleComponent(Options{}) {}

CircleComponent::CircleComponent(const Options& options) : ShapeComponent(circleShape(options)) {}

// A box of (30, 20) gives a radius of 10.
double CircleComponent::radius() const { return std::min(size().x(), size().y()) / 2; }

void CircleComponent::render(QPainter& canvas)
{
    const PaintScope scope(canvas, paint());
    const double r = radius();
    // Equal radii about the box centre draw the inscribed circle.
    canvas.drawEllipse(center().toOffset(), r, r);
}

bool CircleComponent::containsLocalPoint(const Vec2& point) const
{
    // Only the width is used, with the centre at (w/2, w/2). For width 10, the point (5, 0) gives
    // 0 + 25 ≤ 25 and is inside.
    const double half = size().x() / 2;
    const double dx = point.x() - half;
    const double dy = point.y() - half;
    return dx * dx + dy * dy <= half * half;
}

} // namespace pyrix
