#pragma once

#include "engine/components/position_component.h"

#include <QColor>
#include <QPainter>

namespace pyrixdemo {

// A filled box drawn with a composition mode of its choice; with multiply, red
// over blue gives black, as behind red-blue glasses.
class DemoRectangle : public pyrix::PositionComponent {
public:
    DemoRectangle(QColor color, QPainter::CompositionMode mode, qint64 priority = 0);

    void render(QPainter& canvas) override;
    bool renderShifted(QPainter& canvas, const QPointF& shift) override;
    const QColor& color() const { return color_; }

private:
    QColor color_;
    QPainter::CompositionMode mode_;
};

} // namespace pyrixdemo
