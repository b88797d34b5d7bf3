#pragma once

#include "games/binocular_vision/merge_view/random_dot/random_dot_pattern.h"
#include "games/binocular_vision/merge_view/shape_fusion/components/shape_type.h"

namespace shape_fusion {

// A ring hidden in random dots: inside the outer shape (0.8 of the width across)
// and outside the inner one (half as wide). The game writes separation and the
// two shapes and then calls reset().
class ShapePattern : public random_dot::RandomDotPattern {
public:
    static constexpr random_dot::PatternParameters kParameters{
        .regionRatio = 0.8, .shapeFactor = 1.2, .backgroundFactor = 1.0, .triesFactor = 2};

    ShapePattern(ShapeType outerShape, ShapeType innerShape, GlassesType glassesType, const pyrix::Vec2& position,
                 const pyrix::Vec2& size, double separation, std::optional<quint32> seed = std::nullopt);

    ShapeType outerShape;
    ShapeType innerShape;

    // A circle of radius `half`, or a square of half-side `half`; edges inside.
    static bool isInside(ShapeType shape, double x, double y, double half);
    static bool isInsideRing(ShapeType outer, ShapeType inner, double x, double y, double width);

protected:
    random_dot::InsideTest shapeTest() const override;
};

} // namespace shape_fusion
