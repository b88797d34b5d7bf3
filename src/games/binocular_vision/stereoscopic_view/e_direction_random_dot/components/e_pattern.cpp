/*
 * Draws a direction E as a random-dot stereogram. shapeTest gives the dot generator a test built
 * on isInsideE. picture chooses between a two-colour pair with opposite shifts and, after
 * showCorrect, a plain black shape. The game calls reset after changing direction, so the dots
 * follow the new E.
 */
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/components/e_pattern.h"

namespace e_direction_random_dot {

EPattern::EPattern(Direction direction, GlassesType glasses, const pyrix::Vec2& position, double side, quint32 seed)
    : StereoDotPattern(kParameters, position, pyrix::Vec2(side, side), seed), glasses(glasses), direction(direction)
{
    generateAllDots();
}

random_dot::InsideTest EPattern::shapeTest() const
{
    // The direction and size are captured by value. The letter is 0.6 of the pattern width: 288
    // for a width of 480.
    return [direction = direction, letter = kParameters.regionRatio * size().x()](double x, double y) {
        return isInsideE(direction, x, y, letter);
    };
}

bool EPattern::isInsideE(Direction direction, double x, double y, double letter)
{
    // Into the frame of an E opening downwards: spine along the top, prongs running down.
    double px = x;
    double py = y;
    switch (direction) {
    // Each case maps the point into the down-opening frame. For up, y is mirrored, so the spine
    // lies below and the prongs point up.
    case Direction::up: px = x; py = -y; break;
    case Direction::down: px = -x; py = y; break;
    case Direction::left: px = -y; py = -x; break;
    case Direction::right: px = y; py = x; break;
    }
    const double half = letter / 2;
    // With letter 100: half is 50 and stroke is 20. A point is inside when py ≤ −30, px ≥ 30, |px|
    // ≤ 10 or px ≤ −30. The gaps are 10 < |px| < 30 below the spine.
    const double stroke = 0.2 * letter;
    if (py < -half || py > half || px < -half || px > half)
        return false;
    return py <= -half + stroke || px >= half - stroke || (px >= -stroke / 2 && px <= stroke / 2) ||
           px <= -half + stroke;
}

void EPattern::showCorrect()
{
    isCorrectShown = true;
    // No new dots are made, so the same dots are drawn plainly where they were.
    markStale();
}

void EPattern::reset()
{
    isCorrectShown = false;
    generateAllDots();
}

stereoscopic_view::DotPicture EPattern::picture() const
{
    if (isCorrectShown)
        return {.kind = stereoscopic_view::DotPicture::Kind::plainShape,
                .plainColor = QColor::fromRgba(0xFF000000),
                .radiusFactor = 2.0};
    // The two colours shift in opposite directions, and the shape shifts twice as far as the
    // background. This difference in disparity is what lifts the E.
    return {.left = {glasses.leftColor(), -kBackgroundShift, -kShapeShift},
            .right = {glasses.rightColor(), +kBackgroundShift, +kShapeShift}};
}

} // namespace e_direction_random_dot
