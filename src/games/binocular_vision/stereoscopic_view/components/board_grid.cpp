/*
 * Draws a square board's grid either straight onto the painter or from an image recorded in device
 * pixels. The image is used for painters that only translate and do not antialias. It is reused
 * while the device position, cell size and cell count stay the same.
 */
#include "games/binocular_vision/stereoscopic_view/components/board_grid.h"

#include <QPainter>
#include <cmath>

namespace stereoscopic_view {

void BoardGrid::drawLines(QPainter& painter, double left, double top, double cellSize, int cells)
{
    const double side = cells * cellSize;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgba(0x73000000), 2));
    painter.drawRect(QRectF(left, top, side, side));
    painter.setPen(QPen(QColor::fromRgba(0x42000000), 1));
    for (int i = 1; i < cells; ++i) {
        const double at = i * cellSize;
        painter.drawLine(QPointF(left + at, top), QPointF(left + at, top + side));
        painter.drawLine(QPointF(left, top + at), QPointF(left + side, top + at));
    }
}

void BoardGrid::draw(QPainter& canvas, double left, double top, double cellSize, int cells)
{
    // Scaling, rotation or antialiasing would change which pixels a line covers, so the image is
    // bypassed and the lines are drawn directly, with the painter's state saved around them.
    if (canvas.transform().type() > QTransform::TxTranslate || canvas.renderHints() & QPainter::Antialiasing) {
        canvas.save();
        drawLines(canvas, left, top, cellSize, cells);
        canvas.restore();
        return;
    }
    // Recorded in device pixels shifted by whole pixels only, so every line
    // lands on the pixels it would have been drawn on directly.
    const double deviceLeft = left + canvas.transform().dx();
    const double deviceTop = top + canvas.transform().dy();
    // Two pixels of margin before the board hold the frame's outer half and the fractional part of
    // the position. For example, 8 cells of 40.5 give a side of 324, so the image is 330 pixels
    // square.
    const int baseX = int(std::floor(deviceLeft)) - 2;
    const int baseY = int(std::floor(deviceTop)) - 2;
    const Key key{deviceLeft, deviceTop, cellSize, cells};
    // Re-recorded only when the key changes; a new QImage is allocated only when its size changes.
    if (image_.isNull() || !(key == key_)) {
        const int extent = int(std::ceil(cells * cellSize)) + 6;
        if (image_.width() != extent || image_.height() != extent)
            image_ = QImage(extent, extent, QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        QPainter painter(&image_);
        drawLines(painter, deviceLeft - baseX, deviceTop - baseY, cellSize, cells);
        painter.end();
        key_ = key;
    }
    // Subtracting the translation again puts the image at baseX, baseY in device pixels, a
    // whole-pixel position.
    canvas.drawImage(QPointF(baseX - canvas.transform().dx(), baseY - canvas.transform().dy()), image_);
}

} // namespace stereoscopic_view
