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
    return isInside(outer, x, y, 0.4 * width) && !isInside(inner, x, y, 0.2 * width);
}

bool ShapePattern::isInsideShape(double x, double y) const
{
    return isInsideRing(outerShape, innerShape, x, y, size().x());
}

} // namespace shape_fusion
