#pragma once

// Off-screen canvases for rendering tests: draw into a premultiplied image
// with a real QPainter, then probe its pixels.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace enginetest {

inline QImage blankCanvas(int width, int height, QRgb background)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(background));
    return image;
}

// The pixel as straight (not premultiplied) ARGB.
inline QRgb pixelAt(const QImage& image, int x, int y) { return qUnpremultiply(image.pixel(x, y)); }

inline QString argb(QRgb value) { return QStringLiteral("#%1").arg(value, 8, 16, QLatin1Char('0')); }

// The smallest rectangle holding every pixel that differs from background.
inline QRect inkBounds(const QImage& image, QRgb background)
{
    const QRgb bg = qPremultiply(background);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != bg) {
                bounds = bounds.united(QRect(x, y, 1, 1));
            }
        }
    }
    return bounds;
}

} // namespace enginetest
