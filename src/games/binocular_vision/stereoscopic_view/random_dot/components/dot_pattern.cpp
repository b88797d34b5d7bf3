#include "games/binocular_vision/stereoscopic_view/random_dot/components/dot_pattern.h"

namespace stereo_random_dot {

DotPattern::DotPattern(const pyrix::Vec2& position, const pyrix::Vec2& size, quint32 seed)
    : StereoDotPattern(kParameters, position, size, seed)
{
    generateBackgroundDots();
}

void DotPattern::setShape(ShapeType shape)
{
    shapeType = shape;
    generateBackgroundDots();
    generateShapeDots();
    needsRedraw = true;
}

bool DotPattern::isInsideShape(double x, double y) const
{
    return shapeType && isInsideHiddenShape(*shapeType, x, y, kParameters.regionRatio * size().x());
}

void DotPattern::recordPicture(QImage& image)
{
    recordCopies(image, {QColor::fromRgba(0xFF0000FF), -kBackgroundShift, -kShapeShift},
                 {QColor::fromRgba(0xFFFF0000), +kBackgroundShift, +kShapeShift});
}

} // namespace stereo_random_dot
