#pragma once

#include "games/raster/raster_render.h"
#include "games/raster/tiled_pattern.h"

#include <QBrush>
#include <vector>

namespace raster {

// Square-wave bars of M/40, alternating through a colour list: drifting two bars
// a second, turning once every 10 s, or stepping one bar every 500 ms (and then
// cycling through its colour lists, one list per step).
class SinRender : public RasterRender {
public:
    static constexpr int rotationPeriodMs = 10000;
    static constexpr int flashStepMs = 500;
    static constexpr int movePeriodMs = 1000;

    SinRender(std::vector<ColorList> colorLists, RasterDirection direction);

    void update(double dt) override;
    void render(QPainter& canvas, pyrix::PyrixGame& game) override;
    void onGameResize(const pyrix::Vec2& size) override;
    void onRemoved() override;
    std::size_t cacheBytes() const override;

    RasterDirection direction() const { return direction_; }
    double stripeWidth() const { return stripeWidth_; }
    int colorListIndex() const { return colorListIndex_; }
    const std::vector<ColorList>& colorLists() const { return colorLists_; }

private:
    void buildTiles(double deviceScale);
    void drawTurning(QPainter& canvas, const QPointF& centre, double side);

    double stripeWidth_ = 20;
    std::vector<ColorList> colorLists_;
    int colorListIndex_ = 0;
    RasterDirection direction_;
    double offsetX_ = 0;
    double offsetY_ = 0;
    // One tile per colour list, for the drifting and stepping bars.
    std::vector<TiledPattern> tiles_;
    // The turning bars: one repeating gradient with hard stops along the
    // texture's x, turned with the painter; made once per size.
    QBrush turningBars_;
    bool removed_ = false;
};

} // namespace raster
