#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <optional>

class QPainter;

namespace raster {

// Where a painter puts logical points in device pixels, when that is a uniform
// scale and a shift: then cached pictures are blitted pixel for pixel with the
// painter's transform set aside.
struct DeviceFrame {
    double scale = 1;
    QPointF shift;

    QPointF toDevice(const QPointF& point) const { return point * scale + shift; }
    QPoint toDevicePixel(const QPointF& point) const { return toDevice(point).toPoint(); }
    // The device pixels whose centres lie in `rect`.
    QRect toDeviceRect(const QRectF& rect) const;
};

// Nothing for a painter that turns, shears or stretches unevenly.
std::optional<DeviceFrame> deviceFrameOf(const QPainter& painter);

// Sets the painter's transform aside for device-pixel drawing and puts it back,
// without QPainter::save (which allocates a state on every call).
class DevicePixelScope {
public:
    explicit DevicePixelScope(QPainter& painter);
    ~DevicePixelScope();
    DevicePixelScope(const DevicePixelScope&) = delete;
    DevicePixelScope& operator=(const DevicePixelScope&) = delete;

private:
    QPainter& painter_;
    QTransform transform_;
    int mode_;
    QPointF brushOrigin_;
};

} // namespace raster
