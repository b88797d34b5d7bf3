/*
 * Snaps a point to whole device pixels by rounding it in device space and mapping it back.
 */
#include "games/kit/device_pixels.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

QPointF onDevicePixels(const QPainter& canvas, const QPointF& at)
{
    if (canvas.transform().type() > QTransform::TxTranslate)
        return at;
    // Without a device the ratio is taken as 1.
    const double ratio = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    const double dx = canvas.transform().dx();
    const double dy = canvas.transform().dy();
    // With ratio 2, dx 0 and x 10.3: round(20.6) is 21, so x becomes 10.5.
    return QPointF(std::round((at.x() + dx) * ratio) / ratio - dx, std::round((at.y() + dy) * ratio) / ratio - dy);
}
