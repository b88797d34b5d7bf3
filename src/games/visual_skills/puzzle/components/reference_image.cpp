#include "games/visual_skills/puzzle/components/reference_image.h"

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
    const QRectF box(0, 0, size().x(), size().y());
    image_.draw(canvas, box);
    canvas.setPen(QPen(QColor::fromRgba(0x4DFFFFFF), 2));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(box);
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
    canvas.fillRect(QRectF(0, 0, w, h), QColor::fromRgba(0x1AFFFFFF));
    canvas.setPen(QPen(lineColor, 1));
    canvas.setBrush(Qt::NoBrush);
    for (int i = 0; i <= gridSize; ++i) {
        canvas.drawLine(QPointF(i * w / gridSize, 0), QPointF(i * w / gridSize, h));
        canvas.drawLine(QPointF(0, i * h / gridSize), QPointF(w, i * h / gridSize));
    }
    canvas.setPen(QPen(lineColor, 2));
    canvas.drawRect(QRectF(0, 0, w, h));
}

} // namespace puzzle
