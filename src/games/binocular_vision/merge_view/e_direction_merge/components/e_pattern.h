#pragma once

#include "games/binocular_vision/merge_view/e_direction_merge/components/direction.h"
#include "games/binocular_vision/merge_view/random_dot/random_dot_pattern.h"

namespace e_direction_merge {

// A letter E hidden in random dots, open to one side.
class EPattern : public random_dot::RandomDotPattern {
public:
    static constexpr random_dot::PatternParameters kParameters{
        .regionRatio = 0.7, .shapeFactor = 2.0, .backgroundFactor = 1.5, .triesFactor = 3};

    EPattern(Direction direction, GlassesType glassesType, const pyrix::Vec2& position, const pyrix::Vec2& size,
             double separation, std::optional<quint32> seed = std::nullopt);

    Direction direction() const { return direction_; }
    // Marks the pictures stale when it changes; the dots stay until reset().
    void setDirection(Direction direction);
    // Logs every value it is given: the console shows how far apart the patient fused.
    void setSeparation(double separation);

    // The E filling a region of regionWidth × regionHeight centred on the origin
    // (y down); every edge counts as inside.
    static bool isInsideE(Direction direction, double x, double y, double regionWidth, double regionHeight);

protected:
    random_dot::InsideTest shapeTest() const override;

private:
    Direction direction_;
};

} // namespace e_direction_merge
