#include "engine/rendering/color_filter.h"

namespace pyrix {

QColor ColorFilter::appliedTo(const QColor& content) const
{
    // Let the raster engine blend one pixel, so a solid shape gets exactly the
    // colour a filtered picture of the same colour would get.
    QRgb pixel = 0;
    QImage image(reinterpret_cast<uchar*>(&pixel), 1, 1, sizeof(QRgb), QImage::Format_ARGB32_Premultiplied);
    image.fill(content);
    {
        QPainter painter(&image);
        painter.setCompositionMode(mode_);
        painter.fillRect(0, 0, 1, 1, color_);
    }
    return QColor::fromRgba(qUnpremultiply(pixel));
}

QImage ColorFilter::appliedTo(const QImage& picture) const
{
    QImage filtered = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&filtered);
    painter.setCompositionMode(mode_);
    painter.fillRect(filtered.rect(), color_);
    return filtered;
}

} // namespace pyrix
