/*
 * Draws the frame of a 6 × 6 grid. Its size is always six cells a side: the constructor sets it,
 * and place sets it again when the cell size changes.
 */
#include "games/binocular_vision/stereoscopic_view/line_things/components/grid_border.h"

#include <QPainter>

namespace line_things {

GridBorder::GridBorder(const pyrix::Vec2& position, double cellSize)
    : PositionComponent(Options{.position = position, .size = pyrix::Vec2(6 * cellSize, 6 * cellSize)}),
      cellSize(cellSize)
{
}

void GridBorder::place(const pyrix::Vec2& position, double cells)
{
    cellSize = cells;
    setPosition(position);
    // This keeps the frame exactly six cells a side; with cells = 60 it becomes 360 × 360.
    size().setValues(6 * cells, 6 * cells);
}

void GridBorder::render(QPainter& canvas)
{
    const double w = size().x();
    const double h = size().y();
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(Qt::black, 2));
    canvas.drawRect(QRectF(0, 0, w, h));
    canvas.setPen(QPen(QColor(0, 0, 0, 77), 1));
    // With i running from 1 to 5 there are five lines each way, which split the frame into six
    // cells.
    for (int i = 1; i < 6; ++i) {
        canvas.drawLine(QPointF(i * cellSize, 0), QPointF(i * cellSize, h));
        canvas.drawLine(QPointF(0, i * cellSize), QPointF(w, i * cellSize));
    }
    canvas.restore();
}

} // namespace line_things
