#include "games/binocular_vision/simultaneously_view/connect_dots_sv/components/line.h"

#include "engine/rendering/paint_scope.h"

#include <QPainter>

namespace connect_dots_sv {

Line::Line(const pyrix::Vec2& start, const pyrix::Vec2& end, bool isRed)
    : start(start), end(end), paint(pyrix::Paint::stroke(QColor::fromRgba(isRed ? 0xFFFF0000 : 0xFF0000FF), 4))
{
    paint.setCompositionMode(QPainter::CompositionMode_Multiply);
}

void Line::render(QPainter& canvas)
{
    const pyrix::PaintScope scope(canvas, paint);
    // A flat cap: the rubber band starts from its own dot, and a square cap
    // would show it as a spot before the pointer moves.
    QPen pen = canvas.pen();
    pen.setCapStyle(Qt::FlatCap);
    canvas.setPen(pen);
    canvas.drawLine(QPointF(start.x(), start.y()), QPointF(end.x(), end.y()));
}

bool Line::matchesReference(const Line& other) const
{
    const auto near = [](const pyrix::Vec2& a, const pyrix::Vec2& b) { return a.distanceTo(b) <= kTolerance; };
    return (near(start, other.start) && near(end, other.end)) || (near(start, other.end) && near(end, other.start));
}

} // namespace connect_dots_sv
