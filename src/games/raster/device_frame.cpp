/*
 * Reads a painter's device transform as a uniform scale plus shift and maps logical rectangles to
 * device pixel rectangles. It also lets code draw in raw device pixels, then puts back the
 * transform, composition mode and brush origin.
 */
#include "games/raster/device_frame.h"

#include <QPainter>
#include <cmath>

namespace raster {

QRect DeviceFrame::toDeviceRect(const QRectF& rect) const
{
    const QPointF a = toDevice(rect.topLeft());
    const QPointF b = toDevice(rect.bottomRight());
    const int left = int(std::round(a.x()));
    const int top = int(std::round(a.y()));
    // QRect's bottom-right is inclusive, hence the -1. At scale 1 the rect 0.6..2.6 rounds to
    // 1..3, giving pixels 1 and 2, whose centres 1.5 and 2.5 lie inside it.
    return QRect(QPoint(left, top), QPoint(int(std::round(b.x())) - 1, int(std::round(b.y())) - 1));
}

std::optional<DeviceFrame> deviceFrameOf(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    // Rotation, shear, projection, unequal axis scales, a flip or a zero scale all give nothing.
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0)
        return std::nullopt;
    return DeviceFrame{t.m11(), QPointF(t.dx(), t.dy())};
}

DevicePixelScope::DevicePixelScope(QPainter& painter)
    : painter_(painter), transform_(painter.worldTransform()), mode_(painter.compositionMode()),
      brushOrigin_(painter.brushOrigin())
{
    // The device's own pixel ratio stays in the painter below the world
    // transform; undoing it leaves device pixels.
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    painter_.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
}

DevicePixelScope::~DevicePixelScope()
{
    painter_.setWorldTransform(transform_);
    painter_.setCompositionMode(QPainter::CompositionMode(mode_));
    painter_.setBrushOrigin(brushOrigin_);
}

} // namespace raster
