#include "games/raster/sub/circle_render.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace raster {
namespace {

// Phases a pixel apart: finer than the eye follows, coarse enough to keep few brushes.
constexpr int kPhaseSteps = 4;

} // namespace

CircleRender::CircleRender(ColorList colors, RasterDirection direction) : colors_(std::move(colors)), direction_(direction)
{
    if (colors_.empty())
        colors_.push_back(colors::black);
}

void CircleRender::onGameResize(const pyrix::Vec2& size)
{
    RasterRender::onGameResize(size);
    maxRadius_ = 1.6 * std::max(size.x() / 2, size.y() / 2);
}

const QBrush& CircleRender::ringsAt(const QPointF& centre, double shift)
{
    const int n = int(colors_.size());
    const double period = ringWidth * n;
    if (centre != phasesCentre_ || phases_.empty()) {
        phases_.assign(size_t(period * kPhaseSteps), std::nullopt);
        phasesCentre_ = centre;
    }
    const size_t step = size_t(std::floor(positiveMod(shift, period) * kPhaseSteps)) % phases_.size();
    std::optional<QBrush>& brush = phases_[step];
    if (!brush) {
        // Disc i (radius 40·i + shift, colour i) is the smallest one over a point
        // at distance d when i = ceil((d - shift) / 40): one repeat of the gradient,
        // anchored at the shift, runs through colours 1, 2, …, n - 1, 0.
        const double anchor = double(step) / kPhaseSteps;
        QRadialGradient rings(centre, anchor + period, centre, anchor);
        rings.setSpread(QGradient::RepeatSpread);
        QGradientStops stops;
        for (int k = 0; k < n; ++k) {
            const QColor color = QColor::fromRgba(colors_[size_t((k + 1) % n)]);
            stops.append({double(k) / n, color});
            stops.append({double(k + 1) / n - 1e-6, color});
        }
        rings.setStops(stops);
        brush = QBrush(rings);
    }
    return *brush;
}

void CircleRender::render(QPainter& canvas, pyrix::PyrixGame& game)
{
    if (!maxRadius_)
        return;
    const QPointF centre = viewportCentre(game);
    double shift = ringWidth * (positiveMod(elapsedMs_, 2000) / 1000);
    if (direction_ == RasterDirection::rotationLeft)
        shift = -shift;
    // The largest disc drawn at all bounds the rings; outside it nothing is drawn.
    const double largest = std::min(std::ceil(*maxRadius_ / ringWidth) - 1, std::floor((*maxRadius_ - shift) / ringWidth));
    const double outer = largest * ringWidth + shift;
    if (outer <= 0)
        return;
    const QBrush& rings = ringsAt(centre, shift);
    const QRectF disc(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    if (outer >= std::hypot(centre.x(), centre.y())) {
        // It covers every corner of the canvas.
        canvas.fillRect(disc, rings);
        return;
    }
    const bool smooth = canvas.testRenderHint(QPainter::Antialiasing);
    canvas.setRenderHint(QPainter::Antialiasing, true);
    const QPen pen = canvas.pen();
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(rings);
    canvas.drawEllipse(disc);
    canvas.setPen(pen);
    canvas.setRenderHint(QPainter::Antialiasing, smooth);
}

} // namespace raster
