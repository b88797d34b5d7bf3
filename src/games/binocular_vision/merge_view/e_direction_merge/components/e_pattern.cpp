/*
 * Defines the E-shaped inside test that RandomDotPattern uses to place its shape dots. The E is
 * worked out for an opening to the right, and other directions are rotated into that frame. A
 * changed direction only marks the pictures stale, and new dots come from reset().
 */
#include "games/binocular_vision/merge_view/e_direction_merge/components/e_pattern.h"

#include "common/log.h"

namespace e_direction_merge {

EPattern::EPattern(Direction direction, GlassesType glassesType, const pyrix::Vec2& position,
                   const pyrix::Vec2& size, double separation, std::optional<quint32> seed)
    : RandomDotPattern(kParameters, glassesType, position, size, separation, seed), direction_(direction)
{
    generateAllDots();
}

void EPattern::setDirection(Direction direction)
{
    // The same direction again leaves the pattern untouched.
    if (direction == direction_)
        return;
    direction_ = direction;
    markStale();
}

void EPattern::setSeparation(double separation)
{
    printLine(QStringLiteral("separation:%1").arg(separation));
    RandomDotPattern::setSeparation(separation);
}

random_dot::InsideTest EPattern::shapeTest() const
{
    // The lambda captures the direction and region size by value, so the test keeps the values
    // from the moment it was made.
    return [direction = direction_, a = kParameters.regionRatio * size().x(),
            b = kParameters.regionRatio * size().y()](double x, double y) { return isInsideE(direction, x, y, a, b); };
}

bool EPattern::isInsideE(Direction direction, double x, double y, double a, double b)
{
    // Into the frame of an E open to the right.
    double px = x;
    double py = y;
    switch (direction) {
    case Direction::right: break;
    case Direction::left: px = -x; break;
    case Direction::up: px = -y; py = x; break;
    case Direction::down: px = y; py = -x; break;
    }
    // The stroke is a quarter of the region width. With a = b = 100, t = 25: the spine covers px
    // from -50 to -25, and the three bars cover py from 25 to 50, -12.5 to 12.5 and -50 to -25.
    const double t = 0.25 * a;
    if (px >= -a / 2 && px <= -a / 2 + t && py >= -b / 2 && py <= b / 2)
        return true;
    // Outside the region width nothing counts, so the bars end at the open side.
    if (px < -a / 2 || px > a / 2)
        return false;
    for (const double c : {b / 2 - t / 2, 0.0, -b / 2 + t / 2}) {
        if (py >= c - t / 2 && py <= c + t / 2)
            return true;
    }
    return false;
}

} // namespace e_direction_merge
