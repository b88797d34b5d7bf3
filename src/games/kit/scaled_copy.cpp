/*
 * Draws a picture stretched into a box by blitting a smoothly scaled copy sized in device pixels.
 * A ScaledCopy reuses its own last copy first, then looks in a process-wide list of up to 32
 * copies keyed by source, device size and ratio, and only then scales. The framed draw paints that
 * copy and the pen's rectangle once into a padded image, which it reuses while size, ratio and pen
 * stay the same.
 */
#include "games/kit/scaled_copy.h"

#include "games/kit/device_pixels.h"

#include <cmath>
#include <vector>

#include <QPaintDevice>
#include <QPainter>

namespace {

// An image without an alpha channel counts as opaque without a scan; otherwise the scan stops at
// the first pixel whose alpha is below 0xFF.
bool isOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    // The premultiplied conversion gives every alpha format the same 32-bit layout, so each pixel
    // reads as one QRgb.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(line[x]) != 0xFF)
                return false;
    }
    return true;
}

double deviceRatio(const QPainter& canvas)
{
    return canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
}

struct SharedCopy {
    qint64 source;
    QSize device;
    double ratio;
    QImage scaled;
};

// Copies of one picture at one size, shared by every ScaledCopy that draws it:
// the tiles of one kind on a board share their picture, and a refill of the
// board would otherwise scale it again for each new tile.
QImage sharedScaledCopy(const QImage& source, const QSize& device, double ratio)
{
    constexpr size_t kKept = 32;
    // A hit is returned where it sits; at 32 entries the earliest one inserted is dropped.
    static std::vector<SharedCopy> copies;
    const qint64 key = source.cacheKey();
    for (const SharedCopy& copy : copies)
        if (copy.source == key && copy.device == device && copy.ratio == ratio)
            return copy.scaled;
    // An opaque picture is copied onto the canvas rather than blended.
    QImage scaled = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(isOpaque(source) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    scaled.setDevicePixelRatio(ratio);
    if (copies.size() >= kKept)
        copies.erase(copies.begin());
    copies.push_back({key, device, ratio, scaled});
    return scaled;
}

} // namespace

void ScaledCopy::setSource(const QImage& source)
{
    source_ = source;
    scaled_ = {};
    framed_ = {};
}

const QImage& ScaledCopy::scaledFor(const QSize& device, double ratio)
{
    // Only a new size, a new ratio or a source reset by setSource goes back to the shared list.
    if (scaled_.isNull() || scaled_.size() != device || scaled_.devicePixelRatio() != ratio)
        scaled_ = sharedScaledCopy(source_, device, ratio);
    return scaled_;
}

void ScaledCopy::draw(QPainter& canvas, const QRectF& box)
{
    if (source_.isNull())
        return;
    const double ratio = deviceRatio(canvas);
    // For example a 40×30 box at ratio 1.5 asks for a 60×45 copy, and the copy's pixel ratio makes
    // it cover the logical box.
    canvas.drawImage(onDevicePixels(canvas, box.topLeft()), scaledFor((box.size() * ratio).toSize(), ratio));
}

void ScaledCopy::draw(QPainter& canvas, const QRectF& box, const QPen& frame)
{
    if (source_.isNull())
        return;
    const double ratio = deviceRatio(canvas);
    const QSize device = (box.size() * ratio).toSize();
    // The frame reaches half its width outside the box.
    const double pad = std::ceil(frame.widthF() / 2);
    if (framed_.isNull() || framedFor_ != device || framed_.devicePixelRatio() != ratio || framedWith_ != frame) {
        const QImage& scaled = scaledFor(device, ratio);
        const QSizeF logical = QSizeF(device) / ratio;
        // A pen 3 wide gives a pad of 2, so the image is the box plus 4 each way; it is drawn 2 up
        // and 2 left so the picture still lands on the box.
        framed_ = QImage((QSizeF(logical.width() + 2 * pad, logical.height() + 2 * pad) * ratio).toSize(),
                         QImage::Format_ARGB32_Premultiplied);
        framed_.setDevicePixelRatio(ratio);
        framed_.fill(Qt::transparent);
        QPainter painter(&framed_);
        painter.setRenderHints(canvas.renderHints());
        painter.translate(pad, pad);
        painter.drawImage(QPointF(0, 0), scaled);
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(QPointF(0, 0), logical));
        framedWith_ = frame;
        framedFor_ = device;
    }
    canvas.drawImage(onDevicePixels(canvas, box.topLeft() - QPointF(pad, pad)), framed_);
}
