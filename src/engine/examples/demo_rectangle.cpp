#include "engine/examples/demo_rectangle.h"

namespace pyrixdemo {

DemoRectangle::DemoRectangle(QColor color, QPainter::CompositionMode mode, qint64 priority)
    : PositionComponent(Options{.priority = priority}), color_(color), mode_(mode)
{
}

void DemoRectangle::render(QPainter& canvas)
{
    const QPainter::CompositionMode before = canvas.compositionMode();
    if (before == mode_) {
        canvas.fillRect(QRectF(0, 0, size().x(), size().y()), color_);
        return;
    }
    canvas.setCompositionMode(mode_);
    canvas.fillRect(QRectF(0, 0, size().x(), size().y()), color_);
    canvas.setCompositionMode(before);
}

} // namespace pyrixdemo
