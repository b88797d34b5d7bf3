#pragma once

#include "games/raster/raster_render.h"
#include "games/raster/tiled_pattern.h"

#include <QPointF>

namespace raster {

// The bars and the boards: a pattern of M/40 units on a texture square of
// 1.5·M centred on the viewport, drifting, turning about the centre or
// stepping in place. Drifting and stepping patterns are blitted from a tile
// made at device resolution; turning ones are filled through a turned brush.
class TextureRender : public RasterRender {
public:
    static constexpr int rotationPeriodMs = 10000;
    static constexpr int flashStepMs = 500;
    static constexpr int movePeriodMs = 1000;

    void render(QPainter& canvas, pyrix::PyrixGame& game) override;
    void onGameResize(const pyrix::Vec2& size) override;
    void onRemoved() override;

    RasterDirection direction() const { return direction_; }

protected:
    explicit TextureRender(RasterDirection direction) : direction_(direction) {}

    // The turn of the pattern for the angle of the render's clock.
    void turnWithClock();
    // The pattern filled over the texture square turned about `centre`.
    virtual void drawTurning(QPainter& canvas, const QPointF& centre, double side) = 0;
    // How many quarter turns the flat pattern lies at.
    virtual int quarterTurns() const = 0;
    // The flat pattern's tile to blit now, made for `deviceScale` if it is not yet.
    virtual TiledPattern& tileFor(double deviceScale) = 0;
    // Lets the pictures go; they are made again on the next frame that needs them.
    virtual void dropPictures() = 0;

    RasterDirection direction_;
    // The bar's width or the cell's side.
    double unit_ = 20;
    double offsetX_ = 0;
    double offsetY_ = 0;

private:
    bool removed_ = false;
};

} // namespace raster
