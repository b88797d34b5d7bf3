/*
 * BoardLayout converts between a square board's cells and canvas points. BoardGrid draws the
 * board's frame and inner lines through RecordedLines, keyed by a hash of the geometry, so the
 * lines are recorded again only when the left, top, cell size or count changes.
 */
#include "games/kit/board_grid.h"

#include <QHash>

BoardLayout BoardLayout::centredIn(const pyrix::Vec2& size, double cellSize, int cells)
{
    // For example, a 400 × 300 area with 8 cells of 30 gives a side of 240, so left is 80 and top
    // is 30.
    return {.left = (size.x() - cells * cellSize) / 2,
            .top = (size.y() - cells * cellSize) / 2,
            .cellSize = cellSize,
            .cells = cells};
}

pyrix::Vec2 BoardLayout::centreOf(int row, int column) const
{
    // With left 80, top 30 and cell size 30, row 1, column 2 has its centre at (155, 75).
    return {left + column * cellSize + cellSize / 2, top + row * cellSize + cellSize / 2};
}

std::optional<BoardCell> BoardLayout::cellAt(const pyrix::Vec2& point) const
{
    // floor, not truncation: x = 79.5 with left 80 gives −1 and is rejected, where truncation
    // would give column 0.
    const int column = int(std::floor((point.x() - left) / cellSize));
    const int row = int(std::floor((point.y() - top) / cellSize));
    if (row < 0 || row >= cells || column < 0 || column >= cells)
        return std::nullopt;
    return BoardCell{row, column};
}

void BoardGrid::draw(QPainter& canvas, double left, double top, double cellSize, int cells)
{
    const double side = cells * cellSize;
    recorded_.draw(canvas, QRectF(left, top, side, side), qHashMulti(0, left, top, cellSize, cells),
                   [&](QPainter& painter) {
                       painter.setBrush(Qt::NoBrush);
                       painter.setPen(QPen(QColor::fromRgba(0x73000000), 2));
                       painter.drawRect(QRectF(left, top, side, side));
                       painter.setPen(QPen(QColor::fromRgba(0x42000000), 1));
                       for (int i = 1; i < cells; ++i) {
                           const double at = i * cellSize;
                           painter.drawLine(QPointF(left + at, top), QPointF(left + at, top + side));
                           painter.drawLine(QPointF(left, top + at), QPointF(left + side, top + at));
                       }
                   });
}
