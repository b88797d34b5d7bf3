#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"

namespace connect_dots_sv {

// A straight segment between two canvas points, red or blue at random, 4 px
// wide and multiplied with what lies under it.
class Line : public pyrix::PositionComponent {
public:
    static constexpr double kTolerance = 5;

    Line(const pyrix::Vec2& start, const pyrix::Vec2& end, bool isRed);

    void render(QPainter& canvas) override;
    // The same two end points within 5 px, in either direction.
    bool matchesReference(const Line& other) const;

    pyrix::Vec2 start;
    pyrix::Vec2 end;
    pyrix::Paint paint;
};

} // namespace connect_dots_sv
