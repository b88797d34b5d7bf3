#pragma once

#include "games/raster/raster_render.h"
#include "games/raster/tiled_pattern.h"

#include <QBrush>
#include <QImage>

namespace raster {

// A two-colour checkerboard of M/40 cells: drifting two cells a second, turning
// once every 10 s, or shifting one cell every 500 ms (every cell swaps colour).
class ChessRender : public RasterRender {
public:
    static constexpr int rotationPeriodMs = 10000;
    static constexpr int flashStepMs = 500;
    static constexpr int movePeriodMs = 1000;

    ChessRender(ColorList colors, RasterDirection direction);

    void update(double dt) override;
    void render(QPainter& canvas, pyrix::PyrixGame& game) override;
    void onGameResize(const pyrix::Vec2& size) override;
    void onRemoved() override;
    std::size_t cacheBytes() const override;

    RasterDirection direction() const { return direction_; }
    double cellSize() const { return cellSize_; }
    const ColorList& colors() const { return colors_; }

private:
    QRgb colorAt(double tx, double ty) const;
    void drawTurning(QPainter& canvas, const QPointF& centre, double side);

    double cellSize_ = 20;
    ColorList colors_;
    RasterDirection direction_;
    double offsetX_ = 0;
    double offsetY_ = 0;
    TiledPattern tile_;
    // The 2×2-cell tile at logical size, for the turning board.
    QImage turningTile_;
    QBrush turningBrush_;
    bool removed_ = false;
};

} // namespace raster
