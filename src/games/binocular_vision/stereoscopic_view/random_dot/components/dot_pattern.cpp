/*
 * Fixes the parameters and colours of the static game's stereogram and draws new dots whenever its
 * hidden shape changes.
 */
#include "games/binocular_vision/stereoscopic_view/random_dot/components/dot_pattern.h"

namespace stereo_random_dot {

DotPattern::DotPattern(const pyrix::Vec2& position, const pyrix::Vec2& size, quint32 seed)
    : StereoDotPattern(kParameters, position, size, seed)
{
    // Dots are made at construction, before any shape is set, while shapeType is empty.
    generateAllDots();
}

void DotPattern::setShape(ShapeType shape)
{
    shapeType = shape;
    generateAllDots();
}

random_dot::InsideTest DotPattern::shapeTest() const
{
    // The shape's region is regionRatio × width: a 400 px pattern gives 200 px.
    return stereoscopic_view::hiddenShapeTest(shapeType, kParameters.regionRatio * size().x());
}

stereoscopic_view::DotPicture DotPattern::picture() const
{
    // Equal shifts of opposite sign: each separation is twice its shift.
    return {.left = {QColor::fromRgba(0xFF0000FF), -kBackgroundShift, -kShapeShift},
            .right = {QColor::fromRgba(0xFFFF0000), +kBackgroundShift, +kShapeShift}};
}

} // namespace stereo_random_dot
