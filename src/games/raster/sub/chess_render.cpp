/*
 * Implements the checkerboard. The constructor pads the colours to two. Update turns the clock
 * into a drift offset, a one-cell step or a turn. Drawing uses a tiled picture that is built
 * lazily for each device scale, or, for a turning board, a logical-size tile painted through a
 * rotated brush. dropPictures releases both caches.
 */
#include "games/raster/sub/chess_render.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace raster {

ChessRender::ChessRender(ColorList colors, RasterDirection direction)
    : TextureRender(direction), colors_(std::move(colors))
{
    // An empty list becomes black then white, and a single colour gets white as its partner.
    while (colors_.size() < 2)
        colors_.push_back(colors_.empty() ? colors::black : colors::white);
}

QRgb ChessRender::colorAt(double tx, double ty) const
{
    const int row = int(std::floor(ty / unit_));
    const int column = int(std::floor(tx / unit_));
    // Cells alternate on the parity of row plus column. A negative odd sum gives -1 from %, which
    // is not 0, so it still picks colour 1.
    return colors_[(row + column) % 2 == 0 ? 0 : 1];
}

void ChessRender::update(double dt)
{
    RasterRender::update(dt);
    const double t = elapsedMs_;
    // A drift runs from 0 to -4 cells (two tile widths) over 2·movePeriodMs and then wraps. A
    // flash steps 0 to 3 cells, one per flashStepMs: t = 2.4·flashStepMs gives 2 cells.
    if (isMoving(direction_))
        offsetX_ = -(positiveMod(t, 2 * movePeriodMs) / movePeriodMs) * 2 * unit_;
    else if (isFlashing(direction_))
        offsetX_ = int(positiveMod(t, 4 * flashStepMs) / flashStepMs) * unit_;
    else
        turnWithClock();
}

void ChessRender::dropPictures()
{
    tile_.clear();
    turningTile_ = QImage();
    turningBrush_ = QBrush();
}

std::size_t ChessRender::cacheBytes() const { return tile_.bytes() + std::size_t(turningTile_.sizeInBytes()); }

TiledPattern& ChessRender::tileFor(double deviceScale)
{
    if (tile_.needsBuild(deviceScale)) {
        const TexturePlacement axes = placeTexture(quarterTurns(), {}, 0, {});
        tile_.build([this](double tx, double ty) { return colorAt(tx, ty); }, QSizeF(2 * unit_, 2 * unit_),
                    axes.xAxis, axes.yAxis, deviceScale);
    }
    return tile_;
}

void ChessRender::drawTurning(QPainter& canvas, const QPointF& centre, double side)
{
    // Not part of any programme: drawn right rather than fast, through a turned brush.
    if (turningTile_.isNull()) {
        // One texel per logical pixel, sampled at pixel centres, with 2·unit_ cut down to whole
        // pixels.
        const int cells = int(2 * unit_);
        turningTile_ = QImage(cells, cells, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x)
                turningTile_.setPixel(x, y, qPremultiply(colorAt(x + 0.5, y + 0.5)));
        turningBrush_ = QBrush(turningTile_);
    }
    // The transform and brush origin are restored afterwards, so later draws on the owner's canvas
    // are unaffected.
    const QTransform before = canvas.worldTransform();
    const QPointF origin = canvas.brushOrigin();
    const double turn = direction_ == RasterDirection::rotationRight ? angle_ : -angle_;
    canvas.translate(centre);
    canvas.rotate(turn * 180 / std::numbers::pi);
    // Anchors the tile at the turned square's corner, so the board turns as one piece.
    canvas.setBrushOrigin(-side / 2, -side / 2);
    canvas.fillRect(QRectF(-side / 2, -side / 2, side, side), turningBrush_);
    canvas.setBrushOrigin(origin);
    canvas.setWorldTransform(before);
}

} // namespace raster
