/*
 * Draws the ball as a filled circle, brighter while dragged, and decides whether a press grabs it
 * by its distance from the centre.
 */
#include "games/visual_skills/hand_eye/pipe/components/ball.h"

#include <QPainter>

namespace hand_eye::pipe {
namespace {
const QColor kRed = QColor::fromRgba(0xFFF44336);
const QColor kRedAccent = QColor::fromRgba(0xFFFF5252);
} // namespace

Ball::Ball(const pyrix::Vec2& position)
    : PositionComponent(Options{.position = position, .size = pyrix::Vec2(2 * radius, 2 * radius),
                                .anchor = pyrix::Anchor::center})
{
}

void Ball::render(QPainter& canvas)
{
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(isDragging ? kRedAccent : kRed);
    // Drawn in the component's own box, 2 × radius square, so the circle centred at (radius,
    // radius) fills it.
    canvas.drawEllipse(QPointF(size().x() / 2, size().y() / 2), radius, radius);
    // Leaves no brush set on the painter once the ball is drawn.
    canvas.setBrush(Qt::NoBrush);
}

bool Ball::containsPoint(const pyrix::Vec2& point) const
{
    // The grab zone reaches 22.5 px from the centre, wider than the 15 px circle that is drawn.
    return pyrix::Vec2(position().x(), position().y()).distanceTo(point) <= grabDistance;
}

} // namespace hand_eye::pipe
