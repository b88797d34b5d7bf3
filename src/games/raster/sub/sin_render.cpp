/*
 * Implements the bars. Colour lists are padded so that none is empty. Update turns the clock into
 * a drift offset, a one-bar step with a change of colour list, or a turn. Drawing uses one lazily
 * built tile per colour list or, for turning bars, a repeating hard-stop gradient under a rotated
 * painter. dropPictures frees the tiles and the gradient so that the next draw rebuilds them.
 */
#include "games/raster/sub/sin_render.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace raster {

SinRender::SinRender(std::vector<ColorList> colorLists, RasterDirection direction)
    : TextureRender(direction), colorLists_(std::move(colorLists))
{
    // An empty list becomes plain black, so n is at least 1 wherever it is used as a modulus.
    if (colorLists_.empty())
        colorLists_.push_back({colors::black, colors::white});
    for (ColorList& list : colorLists_) {
        if (list.empty())
            list.push_back(colors::black);
    }
}

// Flashing bars of flashV stand a quarter turn, horizontal.
int SinRender::quarterTurns() const { return direction_ == RasterDirection::flashV ? 1 : quarterTurnsOf(direction_); }

void SinRender::update(double dt)
{
    RasterRender::update(dt);
    const double t = elapsedMs_;
    if (isMoving(direction_)) {
        // p runs from 0 to 1 over movePeriodMs, so the offset goes from 0 to -2 bars and then
        // wraps.
        const double p = positiveMod(t, movePeriodMs) / movePeriodMs;
        // Every drift runs along the bars' own -x; the quarter turns point it.
        offsetX_ = p * 2 * unit_ * -1;
        offsetY_ = p * 2 * unit_ * 0;
    } else if (isFlashing(direction_)) {
        // The phase runs 0 to 3, one per flashStepMs. With two lists, t = 1.6·flashStepMs gives
        // phase 1, list 1 and an offset of one bar.
        const int phase = int(positiveMod(t, 2 * 2 * flashStepMs) / flashStepMs);
        colorListIndex_ = phase % int(colorLists_.size());
        offsetX_ = phase * unit_;
    } else {
        turnWithClock();
    }
}

void SinRender::dropPictures()
{
    tiles_.clear();
    tiles_.shrink_to_fit();
    turningBars_ = QBrush();
}

std::size_t SinRender::cacheBytes() const
{
    std::size_t bytes = 0;
    for (const TiledPattern& tile : tiles_)
        bytes += tile.bytes();
    return bytes;
}

TiledPattern& SinRender::tileFor(double deviceScale)
{
    // Every tile is built in the same pass for the same scale, so the first tile's state stands
    // for all of them.
    if (tiles_.empty() || tiles_.front().needsBuild(deviceScale)) {
        tiles_.resize(colorLists_.size());
        const double width = unit_;
        const TexturePlacement turn = placeTexture(quarterTurns(), {}, 0, {});
        for (size_t k = 0; k < colorLists_.size(); ++k) {
            const ColorList& list = colorLists_[k];
            const int n = int(list.size());
            // The bar at tx has colour list[floor(tx / w) mod n], so one repeat of the list is n
            // bars wide.
            tiles_[k].build([&](double tx, double) { return list[size_t(int(std::floor(tx / width)) % n)]; },
                            QSizeF(n * width, 0), turn.xAxis, turn.yAxis, deviceScale);
        }
    }
    // Only the flashing branch of update changes colorListIndex_. The other modes keep list 0.
    return tiles_[size_t(colorListIndex_)];
}

void SinRender::drawTurning(QPainter& canvas, const QPointF& centre, double side)
{
    // Turning bars use only the first colour list.
    const ColorList& list = colorLists_.front();
    const int n = int(list.size());
    // An empty brush means the gradient is not built yet. It is made for the side of the first
    // draw and kept until dropPictures clears it.
    if (turningBars_.style() == Qt::NoBrush) {
        // Bar i runs from -side/2 + i·w; one repeat of the gradient holds the whole list.
        QLinearGradient bars(QPointF(-side / 2, 0), QPointF(-side / 2 + n * unit_, 0));
        bars.setSpread(QGradient::RepeatSpread);
        QGradientStops stops;
        for (int k = 0; k < n; ++k) {
            const QColor color = QColor::fromRgba(list[size_t(k)]);
            stops.append({double(k) / n, color});
            // Each colour fills its 1/n of the repeat and stops just short of the next stop, so
            // the bars change colour sharply instead of blending. With two colours, colour 0 runs
            // from 0 to 0.5 and colour 1 from 0.5 to 1.
            stops.append({double(k + 1) / n - 1e-6, color});
        }
        bars.setStops(stops);
        turningBars_ = QBrush(bars);
    }
    const QTransform before = canvas.worldTransform();
    // rotate takes degrees while angle_ is in radians. rotationRight turns by angle_ and every
    // other direction turns the opposite way.
    const double turn = direction_ == RasterDirection::rotationRight ? angle_ : -angle_;
    canvas.translate(centre);
    canvas.rotate(turn * 180 / std::numbers::pi);
    canvas.fillRect(QRectF(-side / 2, -side / 2, side, side), turningBars_);
    canvas.setWorldTransform(before);
}

} // namespace raster
