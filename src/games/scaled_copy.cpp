#include "games/scaled_copy.h"

#include <cmath>

#include <QPaintDevice>
#include <QPainter>

namespace {

bool isOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(line[x]) != 0xFF)
                return false;
    }
    return true;
}

} // namespace

void ScaledCopy::setSource(const QImage& source)
{
    source_ = source;
    opaque_ = isOpaque(source);
    scaled_ = {};
}

void ScaledCopy::draw(QPainter& canvas, const QRectF& box)
{
    if (source_.isNull())
        return;
    const double ratio = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    const QSize device = (box.size() * ratio).toSize();
    if (scaled_.isNull() || scaled_.size() != device) {
        // An opaque picture is copied onto the canvas rather than blended.
        scaled_ = source_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(opaque_ ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        scaled_.setDevicePixelRatio(ratio);
    }
    // On whole device pixels the raster engine copies the picture; at a
    // fractional place, with the canvas's smooth hints, it resamples it
    // through its thread pool on every frame.
    QPointF at = box.topLeft();
    if (canvas.transform().type() <= QTransform::TxTranslate) {
        const double dx = canvas.transform().dx();
        const double dy = canvas.transform().dy();
        at = QPointF(std::round(at.x() + dx) - dx, std::round(at.y() + dy) - dy);
    }
    canvas.drawImage(at, scaled_);
}
