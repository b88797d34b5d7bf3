/*
 * Draws one wall and tests points against its gap; the canvas height it draws to comes from the
 * last game resize.
 */
#include "games/fine_stimulation/wire_thread/components/obstacle.h"

#include <QPainter>

namespace wire_thread {

Obstacle::Obstacle(const pyrix::Vec2& position, double gap)
    : PositionComponent({.position = position, .size = pyrix::Vec2(wallWidth, 0)}), gap(gap)
{
}

void Obstacle::onGameResize(const pyrix::Vec2& size)
{
    PositionComponent::onGameResize(size);
    canvasHeight_ = size.y();
}

bool Obstacle::letsThrough(double y) const
{
    const double centre = position().y();
    return y >= centre - gap / 2 && y <= centre + gap / 2;
}

void Obstacle::render(QPainter& canvas)
{
    // From level 20 on the gap is 0 or less and the two bars meet.
    const double top = -position().y();
    const double bottom = canvasHeight_ - position().y();
    const QColor fill = QColor::fromRgba(color);
    canvas.fillRect(QRectF(QPointF(0, top), QPointF(wallWidth, -gap / 2)), fill);
    canvas.fillRect(QRectF(QPointF(0, gap / 2), QPointF(wallWidth, bottom)), fill);
}

} // namespace wire_thread
