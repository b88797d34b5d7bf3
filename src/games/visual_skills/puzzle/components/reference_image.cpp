/*
 * Two board decorations for the puzzle. ReferenceImage keeps the whole picture and draws it scaled
 * into its box under a faint border. GridBackground draws the empty board: a faint fill, gridSize
 * + 1 lines each way and a heavier outer frame. The grid drawing is handed to lines_.draw together
 * with a key built from every value the drawing reads.
 */
#include "games/visual_skills/puzzle/components/reference_image.h"

#include <QHash>
#include <QPainter>

namespace puzzle {

ReferenceImage::ReferenceImage(QString imagePath, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size}), imagePath(std::move(imagePath))
{
}

void ReferenceImage::setPicture(const QImage& picture)
{
    image_.setSource(picture);
}

void ReferenceImage::render(QPainter& canvas)
{
    if (image_.isNull())
        return;
    image_.draw(canvas, QRectF(0, 0, size().x(), size().y()), QPen(QColor::fromRgba(0x4DFFFFFF), 2));
}

GridBackground::GridBackground(int gridSize, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size}), gridSize(gridSize),
      lineColor(QColor::fromRgba(kLineColor))
{
}

void GridBackground::render(QPainter& canvas)
{
    const double w = size().x();
    const double h = size().y();
    // The key hashes w, h, gridSize and the line colour's rgba, which are all the inputs the
    // lambda uses, so a change in any one of them gives a different key.
    lines_.draw(canvas, QRectF(0, 0, w, h), qHashMulti(0, w, h, gridSize, lineColor.rgba()), [&](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, w, h), QColor::fromRgba(0x1AFFFFFF));
        painter.setPen(QPen(lineColor, 1));
        painter.setBrush(Qt::NoBrush);
        // i runs up to gridSize inclusive. On a 3 grid over 300 px the vertical lines fall at 0,
        // 100, 200 and 300, and the outer two coincide with the frame.
        for (int i = 0; i <= gridSize; ++i) {
            painter.drawLine(QPointF(i * w / gridSize, 0), QPointF(i * w / gridSize, h));
            painter.drawLine(QPointF(0, i * h / gridSize), QPointF(w, i * h / gridSize));
        }
        // The frame is drawn 2 px wide on top of the 1 px edge lines.
        painter.setPen(QPen(lineColor, 2));
        painter.drawRect(QRectF(0, 0, w, h));
    });
}

} // namespace puzzle
