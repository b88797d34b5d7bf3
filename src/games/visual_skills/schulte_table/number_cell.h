#pragma once

#include "engine/components/position_component.h"

#include <QImage>
#include <QPen>

namespace schulte_table {

// One number of the table: a light square with a black rim and the number in
// the middle, flashing green for half a second when it is found. The number is
// drawn into a picture once; a frame fills, strokes and blits.
class NumberCell : public pyrix::PositionComponent {
public:
    // Taps on the outer 2 px of a cell miss it, as do taps on its rim.
    static constexpr double kInset = 2;

    NumberCell(int number, const pyrix::Vec2& position, const pyrix::Vec2& size);

    const int number;
    bool isHighlighted = false;
    double highlightOpacity = 0;

    void highlight();
    void update(double dt) override;
    void render(QPainter& canvas) override;
    // `point` in game coordinates; the box inset by 2 px, edges included.
    bool containsPoint(const pyrix::Vec2& point) const;

private:
    QImage digits_;
    QPen rim_;
};

} // namespace schulte_table
