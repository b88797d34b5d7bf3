/*
 * Point-in-shape tests for the hidden shapes, centred on the origin, and a wrapper that captures
 * the shape and side by value.
 */
#include "games/binocular_vision/stereoscopic_view/components/hidden_shape.h"

#include <cmath>

namespace stereoscopic_view {

QString nameOf(HiddenShape shape)
{
    switch (shape) {
    case HiddenShape::circle: return QStringLiteral("circle");
    case HiddenShape::square: return QStringLiteral("square");
    case HiddenShape::triangle: return QStringLiteral("triangle");
    }
    return {};
}

bool isInsideHiddenShape(HiddenShape shape, double x, double y, double side)
{
    const double a = side / 2;
    switch (shape) {
    // With side 100, a is 50, and the point (30, 40) lies exactly 50 away, so it counts as inside.
    case HiddenShape::circle: return std::sqrt(x * x + y * y) <= a;
    case HiddenShape::square: return std::abs(x) <= a && std::abs(y) <= a;
    case HiddenShape::triangle:
        // Apex (0, -a), base corners (-a, a) and (a, a): below the apex the
        // triangle is (y + a) wide.
        return y <= a && std::abs(x) <= (y + a) / 2;
    }
    return false;
}

random_dot::InsideTest hiddenShapeTest(std::optional<HiddenShape> shape, double side)
{
    // With no shape the test is empty.
    if (!shape)
        return {};
    return [shape = *shape, side](double x, double y) { return isInsideHiddenShape(shape, x, y, side); };
}

} // namespace stereoscopic_view
