/*
 * Draws the demo's boxes; render goes through renderShifted with no offset, and that fills a box
 * of the component's size using the box's own composition mode.
 */
#include "engine/examples/demo_rectangle.h"

namespace pyrixdemo {

DemoRectangle::DemoRectangle(QColor color, QPainter::CompositionMode mode, qint64 priority)
    : PositionComponent(Options{.priority = priority}), color_(color), mode_(mode)
{
}

void DemoRectangle::render(QPainter& canvas) { renderShifted(canvas, QPointF()); }

bool DemoRectangle::renderShifted(QPainter& canvas, const QPointF& shift)
{
    const QRectF box(shift, QSizeF(size().x(), size().y()));
    const QPainter::CompositionMode before = canvas.compositionMode();
    if (before == mode_) {
        canvas.fillRect(box, color_);
        return true;
    }
    canvas.setCompositionMode(mode_);
    canvas.fillRect(box, color_);
    canvas.setCompositionMode(before);
    return true;
}

} // namespace pyrixdemo
