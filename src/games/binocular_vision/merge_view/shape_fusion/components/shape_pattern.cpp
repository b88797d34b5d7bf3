/*
 * Builds ring patterns from two outlines and gives the dot recorder a test that keeps the shape's
 * dots between the outer outline and the hole.
 */
#include "games/binocular_vision/merge_view/shape_fusion/components/shape_pattern.h"

#include <cmath>

namespace shape_fusion {

ShapePattern::ShapePattern(ShapeType outerShape, ShapeType innerShape, GlassesType glassesType,
                           const pyrix::Vec2& position, const pyrix::Vec2& size, double separation,
                           std::optional<quint32> seed)
    : RandomDotPattern(kParameters, glassesType, position, size, separation, seed),
      outerShape(outerShape),
      innerShape(innerShape)
{
    // Called after outerShape and innerShape are set, so the shape test used for these dots sees
    // them.
    generateAllDots();
}

bool ShapePattern::isInside(ShapeType shape, double x, double y, double half)
{
    if (shape == ShapeType::circle)
        return std::hypot(x, y) <= half;
    return std::abs(x) <= half && std::abs(y) <= half;
}

bool ShapePattern::isInsideRing(ShapeType outer, ShapeType inner, double x, double y, double width)
{
    // For a width of 100 a point is in the ring within 40 of the centre but not within 20; a point
    // exactly 20 out belongs to the hole.
    return isInside(outer, x, y, 0.4 * width) && !isInside(inner, x, y, 0.2 * width);
}

random_dot::InsideTest ShapePattern::shapeTest() const
{
    // The shapes and width are copied into the test, so it does not read the pattern afterwards.
    return [outer = outerShape, inner = innerShape, width = size().x()](double x, double y) {
        return isInsideRing(outer, inner, x, y, width);
    };
}

} // namespace shape_fusion
