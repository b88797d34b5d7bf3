#pragma once

#include "games/binocular_vision/stereoscopic_view/components/stereo_dot_pattern.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/direction.h"
#include "games/kit/setting_dialog/sv_bean.h"

namespace e_direction_random_dot {

// A letter E, strokes and gaps a fifth of its size, hidden in random dots by a
// larger disparity than its background. Once answered right it shows plainly:
// the E's dots alone, black, twice as big, where they are.
class EPattern : public stereoscopic_view::StereoDotPattern {
public:
    static constexpr random_dot::PatternParameters kParameters{
        .regionRatio = 0.6, .shapeFactor = 1.2, .backgroundFactor = 1.0, .triesFactor = 2.0};
    static constexpr double kBackgroundShift = 2.5;
    static constexpr double kShapeShift = 5;

    EPattern(Direction direction, GlassesType glasses, const pyrix::Vec2& position, double side, quint32 seed);

    GlassesType glasses;
    Direction direction;
    bool isCorrectShown = false;

    // The E of size `letter` centred on the origin, y down; edges inside.
    static bool isInsideE(Direction direction, double x, double y, double letter);

    void showCorrect();
    // New dots for the current direction, shown as a stereogram again.
    void reset();

protected:
    random_dot::InsideTest shapeTest() const override;
    stereoscopic_view::DotPicture picture() const override;
};

} // namespace e_direction_random_dot
