#include "games/raster/sub/sin_render.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace raster {
namespace {

// Flashing bars of flashV stand a quarter turn, horizontal.
int barTurnsOf(RasterDirection direction)
{
    return direction == RasterDirection::flashV ? 1 : quarterTurnsOf(direction);
}

} // namespace

SinRender::SinRender(std::vector<ColorList> colorLists, RasterDirection direction)
    : colorLists_(std::move(colorLists)), direction_(direction)
{
    if (colorLists_.empty())
        colorLists_.push_back({colors::black, colors::white});
    for (ColorList& list : colorLists_) {
        if (list.empty())
            list.push_back(colors::black);
    }
}

void SinRender::update(double dt)
{
    RasterRender::update(dt);
    const double t = elapsedMs_;
    if (isMoving(direction_)) {
        const double p = positiveMod(t, movePeriodMs) / movePeriodMs;
        // Every drift runs along the bars' own -x; the quarter turns point it.
        offsetX_ = p * 2 * stripeWidth_ * -1;
        offsetY_ = p * 2 * stripeWidth_ * 0;
    } else if (isFlashing(direction_)) {
        const int phase = int(positiveMod(t, 2 * 2 * flashStepMs) / flashStepMs);
        colorListIndex_ = phase % int(colorLists_.size());
        offsetX_ = phase * stripeWidth_;
    } else {
        angle_ = positiveMod(t, rotationPeriodMs) / rotationPeriodMs * 2 * std::numbers::pi;
    }
}

void SinRender::onGameResize(const pyrix::Vec2& size)
{
    RasterRender::onGameResize(size);
    stripeWidth_ = double(int(maxSide()) / 40);
    removed_ = false;
    for (TiledPattern& tile : tiles_)
        tile.clear();
    turningBars_ = QBrush();
}

void SinRender::onRemoved()
{
    removed_ = true;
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

void SinRender::buildTiles(double deviceScale)
{
    tiles_.resize(colorLists_.size());
    const double width = stripeWidth_;
    for (size_t k = 0; k < colorLists_.size(); ++k) {
        const ColorList& list = colorLists_[k];
        const int n = int(list.size());
        const TexturePlacement turn = placeTexture(barTurnsOf(direction_), {}, 0, {});
        tiles_[k].build([&](double tx, double) { return list[size_t(int(std::floor(tx / width)) % n)]; },
                        QSizeF(n * width, 0), turn.xAxis, turn.yAxis, deviceScale);
    }
}

void SinRender::render(QPainter& canvas, pyrix::PyrixGame& game)
{
    if (!size_ || removed_ || stripeWidth_ <= 0)
        return;
    const QPointF centre = viewportCentre(game);
    const double side = textureSide();
    if (isRotating(direction_)) {
        drawTurning(canvas, centre, side);
        return;
    }
    const std::optional<DeviceFrame> frame = deviceFrameOf(canvas);
    if (!frame)
        return;
    if (tiles_.empty() || tiles_.front().needsBuild(frame->scale))
        buildTiles(frame->scale);
    const TexturePlacement at = placeTexture(barTurnsOf(direction_), centre, side, {offsetX_, offsetY_});
    tiles_[size_t(colorListIndex_)].draw(canvas, *frame, at.area, at.origin);
}

void SinRender::drawTurning(QPainter& canvas, const QPointF& centre, double side)
{
    const ColorList& list = colorLists_.front();
    const int n = int(list.size());
    if (turningBars_.style() == Qt::NoBrush) {
        // Bar i runs from -side/2 + i·w; one repeat of the gradient holds the whole list.
        QLinearGradient bars(QPointF(-side / 2, 0), QPointF(-side / 2 + n * stripeWidth_, 0));
        bars.setSpread(QGradient::RepeatSpread);
        QGradientStops stops;
        for (int k = 0; k < n; ++k) {
            const QColor color = QColor::fromRgba(list[size_t(k)]);
            stops.append({double(k) / n, color});
            stops.append({double(k + 1) / n - 1e-6, color});
        }
        bars.setStops(stops);
        turningBars_ = QBrush(bars);
    }
    const QTransform before = canvas.worldTransform();
    const double turn = direction_ == RasterDirection::rotationRight ? angle_ : -angle_;
    canvas.translate(centre);
    canvas.rotate(turn * 180 / std::numbers::pi);
    canvas.fillRect(QRectF(-side / 2, -side / 2, side, side), turningBars_);
    canvas.setWorldTransform(before);
}

} // namespace raster
