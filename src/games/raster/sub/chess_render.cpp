#include "games/raster/sub/chess_render.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace raster {
ChessRender::ChessRender(ColorList colors, RasterDirection direction) : colors_(std::move(colors)), direction_(direction)
{
    while (colors_.size() < 2)
        colors_.push_back(colors_.empty() ? colors::black : colors::white);
}

QRgb ChessRender::colorAt(double tx, double ty) const
{
    const int row = int(std::floor(ty / cellSize_));
    const int column = int(std::floor(tx / cellSize_));
    return colors_[(row + column) % 2 == 0 ? 0 : 1];
}

void ChessRender::update(double dt)
{
    RasterRender::update(dt);
    const double t = elapsedMs_;
    if (isMoving(direction_))
        offsetX_ = -(positiveMod(t, 2 * movePeriodMs) / movePeriodMs) * 2 * cellSize_;
    else if (isFlashing(direction_))
        offsetX_ = int(positiveMod(t, 4 * flashStepMs) / flashStepMs) * cellSize_;
    else
        angle_ = positiveMod(t, rotationPeriodMs) / rotationPeriodMs * 2 * std::numbers::pi;
}

void ChessRender::onGameResize(const pyrix::Vec2& size)
{
    RasterRender::onGameResize(size);
    cellSize_ = double(int(maxSide()) / 40);
    removed_ = false;
    tile_.clear();
    turningTile_ = QImage();
    turningBrush_ = QBrush();
}

void ChessRender::onRemoved()
{
    removed_ = true;
    tile_.clear();
    turningTile_ = QImage();
    turningBrush_ = QBrush();
}

std::size_t ChessRender::cacheBytes() const { return tile_.bytes() + std::size_t(turningTile_.sizeInBytes()); }

void ChessRender::render(QPainter& canvas, pyrix::PyrixGame& game)
{
    if (!size_ || removed_ || cellSize_ <= 0)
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
    const int turns = quarterTurnsOf(direction_);
    if (tile_.needsBuild(frame->scale)) {
        const TexturePlacement axes = placeTexture(turns, {}, 0, {});
        tile_.build([this](double tx, double ty) { return colorAt(tx, ty); }, QSizeF(2 * cellSize_, 2 * cellSize_),
                    axes.xAxis, axes.yAxis, frame->scale);
    }
    const TexturePlacement at = placeTexture(turns, centre, side, {offsetX_, offsetY_});
    tile_.draw(canvas, *frame, at.area, at.origin);
}

void ChessRender::drawTurning(QPainter& canvas, const QPointF& centre, double side)
{
    // Not part of any programme: drawn right rather than fast, through a turned brush.
    if (turningTile_.isNull()) {
        const int cells = int(2 * cellSize_);
        turningTile_ = QImage(cells, cells, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x)
                turningTile_.setPixel(x, y, qPremultiply(colorAt(x + 0.5, y + 0.5)));
        turningBrush_ = QBrush(turningTile_);
    }
    const QTransform before = canvas.worldTransform();
    const QPointF origin = canvas.brushOrigin();
    const double turn = direction_ == RasterDirection::rotationRight ? angle_ : -angle_;
    canvas.translate(centre);
    canvas.rotate(turn * 180 / std::numbers::pi);
    canvas.setBrushOrigin(-side / 2, -side / 2);
    canvas.fillRect(QRectF(-side / 2, -side / 2, side, side), turningBrush_);
    canvas.setBrushOrigin(origin);
    canvas.setWorldTransform(before);
}

} // namespace raster
