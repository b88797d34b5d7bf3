#include "games/scaled_copy.h"

#include <QPaintDevice>
#include <QPainter>

void ScaledCopy::setSource(const QImage& source)
{
    source_ = source;
    scaled_ = {};
}

void ScaledCopy::draw(QPainter& canvas, const QRectF& box)
{
    if (source_.isNull())
        return;
    const double ratio = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    const QSize device = (box.size() * ratio).toSize();
    if (scaled_.isNull() || scaled_.size() != device) {
        scaled_ = source_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        scaled_.setDevicePixelRatio(ratio);
    }
    canvas.drawImage(box.topLeft(), scaled_);
}
