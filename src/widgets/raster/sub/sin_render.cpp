/*
 * Draws striped raster patterns in three modes chosen by the direction: drifting stripes, stripes
 * that flash through the colour lists, and rotating bars. The first two draw from cached tiled
 * textures, while the rotating bars are painted afresh each frame. update turns elapsed time into
 * offsets, a list index or an angle. onGameResize sets the stripe width from the larger side and
 * clears the tiles. render rebuilds the tiles lazily for the canvas's device scale before drawing.
 * onRemoved frees the tiles and blocks drawing until the next resize.
 */
#include "widgets/raster/sub/sin_render.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace raster {
namespace {

// Quarter turns that point the bars' axis. flashV shares top's turn, so its bars lie horizontal,
// and any direction not listed uses no turn.
int quarterTurnsOf(RasterDirection direction)
{
    switch (direction) {
    case RasterDirection::right:
        return 2;
    case RasterDirection::top:
    case RasterDirection::flashV: // horizontal bars
        return 1;
    case RasterDirection::bottom:
        return 3;
    default:
        return 0;
    }
}

} // namespace

SinRender::SinRender(std::vector<ColorList> colorLists, RasterDirection direction)
    : colorLists_(std::move(colorLists)), direction_(direction)
{
    // Guarantees at least one non-empty list, so the modulo by n in the tile lambda and the brush
    // lookup never divide by zero.
    if (colorLists_.empty())
        colorLists_.push_back({colors::black, colors::white});
    for (ColorList& list : colorLists_) {
        if (list.empty())
            list.push_back(colors::black);
    }
    // Only the first list gets brushes, and these are what drawTurning paints with.
    for (QRgb color : colorLists_.front())
        brushes_.emplace_back(QColor::fromRgba(color));
}

void SinRender::update(double dt)
{
    RasterRender::update(dt);
    const double t = elapsedMs_;
    if (isMoving(direction_)) {
        // p runs over [0, 1) each period, so the offset slides from 0 to minus two stripe widths.
        // With a stripe width of 20 at half a period, offsetX is -20.
        const double p = positiveMod(t, movePeriodMs) / movePeriodMs;
        // Every drift runs along the bars' own -x; the quarter turns point it.
        offsetX_ = p * 2 * stripeWidth_ * -1;
        offsetY_ = p * 2 * stripeWidth_ * 0;
    } else if (isFlashing(direction_)) {
        // phase cycles 0 to 3, each step lasting flashStepMs. With two lists, phase 2 picks list 0
        // and shifts the pattern by two stripe widths.
        const int phase = int(positiveMod(t, 2 * 2 * flashStepMs) / flashStepMs);
        colorListIndex_ = phase % int(colorLists_.size());
        offsetX_ = phase * stripeWidth_;
    } else {
        // The angle is in radians and makes one full turn per rotationPeriodMs.
        angle_ = positiveMod(t, rotationPeriodMs) / rotationPeriodMs * 2 * std::numbers::pi;
    }
}

void SinRender::onGameResize(const pyrix::Vec2& size)
{
    RasterRender::onGameResize(size);
    // This uses integer division: a larger side of 1000 gives 25. Below 40 the width is 0, and
    // render then draws nothing.
    stripeWidth_ = double(int(maxSide()) / 40);
    // A resize re-enables drawing after onRemoved. Cleared tiles make render rebuild them at the
    // new stripe width.
    removed_ = false;
    for (TiledPattern& tile : tiles_)
        tile.clear();
}

void SinRender::onRemoved()
{
    removed_ = true;
    tiles_.clear();
    tiles_.shrink_to_fit();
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
    // There is one tile per colour list, so colorListIndex_ indexes the tiles directly.
    tiles_.resize(colorLists_.size());
    const double width = stripeWidth_;
    for (size_t k = 0; k < colorLists_.size(); ++k) {
        const ColorList& list = colorLists_[k];
        const int n = int(list.size());
        const TexturePlacement turn = placeTexture(quarterTurnsOf(direction_), {}, 0, {});
        // The colour at texture x is stripe floor(tx / width) wrapped into the list, and the tile
        // spans n stripes so it repeats seamlessly. With width 20 and two colours, tx 0–19 gives
        // list[0] and 20–39 gives list[1].
        tiles_[k].build([&](double tx, double) { return list[size_t(int(std::floor(tx / width)) % n)]; },
                        QSizeF(n * width, 0), turn.xAxis, turn.yAxis, deviceScale);
    }
}

void SinRender::render(QPainter& canvas, pyrix::PyrixGame& game)
{
    if (!size_ || removed_ || stripeWidth_ <= 0)
        return;
    const QPointF centre = viewportCentre(game);
    // A square 1.5 times the larger side, centred on the viewport, leaves room for the drift
    // offset and for rotation.
    const double side = std::floor(1.5 * maxSide());
    if (isRotating(direction_)) {
        drawTurning(canvas, centre, side);
        return;
    }
    const std::optional<DeviceFrame> frame = deviceFrameOf(canvas);
    if (!frame)
        return;
    // Tiles are rebuilt when absent, never built, or made for another device scale, so their
    // pixels match the target's.
    if (tiles_.empty() || tiles_.front().isNull() || tiles_.front().deviceScale() != frame->scale)
        buildTiles(frame->scale);
    const TexturePlacement at = placeTexture(quarterTurnsOf(direction_), centre, side, {offsetX_, offsetY_});
    tiles_[size_t(colorListIndex_)].draw(canvas, *frame, at.area, at.origin);
}

void SinRender::drawTurning(QPainter& canvas, const QPointF& centre, double side)
{
    // The saved transform is restored at the end, so the translate and rotate do not leak into
    // later painting.
    const QTransform before = canvas.worldTransform();
    const double turn = direction_ == RasterDirection::rotationRight ? angle_ : -angle_;
    canvas.translate(centre);
    canvas.rotate(turn * 180 / std::numbers::pi);
    const bool smooth = canvas.testRenderHint(QPainter::Antialiasing);
    canvas.setRenderHint(QPainter::Antialiasing, true);
    // Bars wholly outside the circle through the canvas corners are never seen
    // (the centre is the viewport's, so its distance to the origin reaches them).
    const double reach = std::hypot(centre.x(), centre.y()) + stripeWidth_;
    const int n = int(brushes_.size());
    // Bars step across the square from its left edge, and bar i takes brushes_[i % n].
    for (int i = 0; i * stripeWidth_ < side; ++i) {
        const double x = -side / 2 + i * stripeWidth_;
        if (x > reach || x + stripeWidth_ < -reach)
            continue;
        canvas.fillRect(QRectF(x, -side / 2, stripeWidth_, side), brushes_[size_t(i % n)]);
    }
    canvas.setRenderHint(QPainter::Antialiasing, smooth);
    canvas.setWorldTransform(before);
}

} // namespace raster
