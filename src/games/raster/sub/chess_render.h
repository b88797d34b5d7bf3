#pragma once

#include "games/raster/sub/texture_render.h"

#include <QBrush>
#include <QImage>

namespace raster {

// A two-colour checkerboard of M/40 cells: drifting two cells a second, turning
// once every 10 s, or shifting one cell every 500 ms (every cell swaps colour).
class ChessRender : public TextureRender {
public:
    ChessRender(ColorList colors, RasterDirection direction);

    void update(double dt) override;
    std::size_t cacheBytes() const override;

    double cellSize() const { return unit_; }
    const ColorList& colors() const { return colors_; }

protected:
    void drawTurning(QPainter& canvas, const QPointF& centre, double side) override;
    int quarterTurns() const override { return quarterTurnsOf(direction_); }
    TiledPattern& tileFor(double deviceScale) override;
    void dropPictures() override;

private:
    QRgb colorAt(double tx, double ty) const;

    ColorList colors_;
    TiledPattern tile_;
    // The 2×2-cell tile at logical size, for the turning board.
    QImage turningTile_;
    QBrush turningBrush_;
};

} // namespace raster
