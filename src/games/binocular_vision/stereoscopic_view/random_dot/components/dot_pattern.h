#pragma once

#include "games/binocular_vision/stereoscopic_view/components/stereo_dot_pattern.h"
#include "games/binocular_vision/stereoscopic_view/random_dot/components/reference_shape.h"

#include <optional>

namespace stereo_random_dot {

// The stereogram of the static game: blue copy at the left, red at the right,
// the background 30 px apart and the shape, in the central square of half the
// side, 20 px apart.
class DotPattern : public stereoscopic_view::StereoDotPattern {
public:
    static constexpr random_dot::PatternParameters kParameters{
        .regionRatio = 0.5, .shapeFactor = 1.2, .backgroundFactor = 1.0, .triesFactor = 2.0};
    static constexpr double kBackgroundShift = 15;
    static constexpr double kShapeShift = 10;

    DotPattern(const pyrix::Vec2& position, const pyrix::Vec2& size, quint32 seed);

    std::optional<ShapeType> shapeType;

    // New dots around and in the shape, and a new picture.
    void setShape(ShapeType shape);

protected:
    random_dot::InsideTest shapeTest() const override;
    stereoscopic_view::DotPicture picture() const override;
};

} // namespace stereo_random_dot
