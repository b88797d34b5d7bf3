#include "games/kit/dot_rasterizer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

DotRasterizer::DotRasterizer(double radius, const QColor& color)
    : radius_(std::max(0.0, radius)), color_(color), spriteSize_(static_cast<int>(std::ceil(2 * radius_)) + 2)
{
    for (int py = 0; py < kPhases; ++py) {
        for (int px = 0; px < kPhases; ++px) {
            QImage sprite(spriteSize_, spriteSize_, QImage::Format_ARGB32_Premultiplied);
            sprite.fill(Qt::transparent);
            QPainter painter(&sprite);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color_);
            // The sprite's pixel (0, 0) sits at floor(centre) - 1 - floor(radius).
            const double offset = 1 + std::floor(radius_);
            painter.drawEllipse(QPointF(offset + double(px) / kPhases, offset + double(py) / kPhases), radius_,
                                radius_);
            sprites_[static_cast<size_t>(py * kPhases + px)] = sprite;
        }
    }
}

const QImage& DotRasterizer::sprite(double fx, double fy) const
{
    const int px = std::clamp(static_cast<int>(fx * kPhases + 0.5), 0, kPhases) % kPhases;
    const int py = std::clamp(static_cast<int>(fy * kPhases + 0.5), 0, kPhases) % kPhases;
    return sprites_[static_cast<size_t>(py * kPhases + px)];
}

void DotRasterizer::stamp(QImage& target, const std::vector<QPointF>& centres) const
{
    if (radius_ <= 0 || target.isNull())
        return;
    if (target.format() != QImage::Format_ARGB32_Premultiplied)
        target = target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = target.width();
    const int height = target.height();
    const int reach = 1 + static_cast<int>(std::floor(radius_));
    for (const QPointF& centre : centres) {
        const double cx = std::floor(centre.x());
        const double cy = std::floor(centre.y());
        double fx = centre.x() - cx;
        double fy = centre.y() - cy;
        int left = static_cast<int>(cx) - reach;
        int top = static_cast<int>(cy) - reach;
        // A phase that rounds up to the next pixel is the next pixel's phase 0.
        if (fx * kPhases + 0.5 >= kPhases) { ++left; fx = 0; }
        if (fy * kPhases + 0.5 >= kPhases) { ++top; fy = 0; }
        const QImage& dot = sprite(fx, fy);
        const int x0 = std::max(0, left), x1 = std::min(width, left + spriteSize_);
        const int y0 = std::max(0, top), y1 = std::min(height, top + spriteSize_);
        for (int y = y0; y < y1; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(target.scanLine(y));
            const auto* src = reinterpret_cast<const QRgb*>(dot.constScanLine(y - top));
            for (int x = x0; x < x1; ++x) {
                const QRgb s = src[x - left];
                const uint sa = qAlpha(s);
                if (sa == 0)
                    continue;
                if (sa == 255) {
                    dst[x] = s;
                    continue;
                }
                const QRgb d = dst[x];
                const uint inv = 255 - sa;
                dst[x] = qRgba(qRed(s) + (qRed(d) * inv + 127) / 255, qGreen(s) + (qGreen(d) * inv + 127) / 255,
                               qBlue(s) + (qBlue(d) * inv + 127) / 255, sa + (qAlpha(d) * inv + 127) / 255);
            }
        }
    }
}
