#pragma once

#include "engine/components/position_component.h"

namespace line_things {

// The outline of the grid in black and its inner lines in faint black.
class GridBorder : public pyrix::PositionComponent {
public:
    GridBorder(const pyrix::Vec2& position, double cellSize);

    double cellSize;
    // Moves it to a grid of another cell size.
    void place(const pyrix::Vec2& position, double cells);
    void render(QPainter& canvas) override;
};

} // namespace line_things
