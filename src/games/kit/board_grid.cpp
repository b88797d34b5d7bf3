#include "games/kit/board_grid.h"

#include <QHash>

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
