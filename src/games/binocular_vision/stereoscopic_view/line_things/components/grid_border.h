#pragma once

#include "engine/components/position_component.h"

#include <QImage>

namespace line_things {

// The outline of the grid in black and its inner lines in faint black,
// recorded once per size and blitted: stroking eleven antialiased lines cost a
// frame more than all 36 tiles.
class GridBorder : public pyrix::PositionComponent {
public:
    GridBorder(const pyrix::Vec2& position, double cellSize);

    double cellSize;
    // Moves it to a grid of another cell size.
    void place(const pyrix::Vec2& position, double cells);
    void render(QPainter& canvas) override;

private:
    void record(qreal ratio);

    QImage picture_;
    double recordedCell_ = 0;
};

} // namespace line_things
