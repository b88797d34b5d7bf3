#include "widgets/raster/sub/circle_render.h"

#include <QPainter>
#include <cmath>

namespace raster {

CircleRender::CircleRender(ColorList colors, RasterDirection direction) : colors_(std::move(colors)), direction_(direction)
{
    if (colors_.empty())
        colors_.push_back(colors::black);
    for (QRgb color : colors_)
        brushes_.emplace_back(QColor::fromRgba(color));
    ring_.setFillRule(Qt::OddEvenFill);
    ring_.reserve(16);
}

void CircleRender::onGameResize(const pyrix::Vec2& size)
{
    RasterRender::onGameResize(size);
    maxRadius_ = 1.6 * std::max(size.x() / 2, size.y() / 2);
}

void CircleRender::render(QPainter& canvas, pyrix::PyrixGame& game)
{
    if (!maxRadius_)
        return;
    const QPointF centre = viewportCentre(game);
    double shift = ringWidth * (positiveMod(elapsedMs_, 2000) / 1000);
    if (direction_ == RasterDirection::rotationLeft)
        shift = -shift;
    const int n = int(colors_.size());
    // Disc i has radius 40·i + shift and colour i; each smaller disc covers the
    // middle of the one before, so what shows of disc i is the ring between it and
    // the next smaller disc that is drawn at all.
    const int outer = int(std::ceil(*maxRadius_ / ringWidth)) - 1;
    const double reach = std::hypot(centre.x(), centre.y());
    const bool smooth = canvas.testRenderHint(QPainter::Antialiasing);
    canvas.setRenderHint(QPainter::Antialiasing, true);
    canvas.setPen(Qt::NoPen);
    for (int i = outer; i >= -1; --i) {
        const double r = ringWidth * i + shift;
        if (r < 0 || r > *maxRadius_)
            continue;
        double inner = 0;
        for (int j = i - 1; j >= -1; --j) {
            const double candidate = ringWidth * j + shift;
            if (candidate >= 0 && candidate <= *maxRadius_) {
                inner = candidate;
                break;
            }
        }
        if (inner > reach)
            continue; // past every corner of the canvas
        ring_.clear();
        ring_.addEllipse(centre, r, r);
        if (inner > 0)
            ring_.addEllipse(centre, inner, inner);
        canvas.fillPath(ring_, brushes_[size_t(((i % n) + n) % n)]);
    }
    canvas.setRenderHint(QPainter::Antialiasing, smooth);
}

} // namespace raster
