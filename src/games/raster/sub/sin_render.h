#pragma once

#include "games/raster/sub/texture_render.h"

#include <QBrush>
#include <vector>

namespace raster {

// Square-wave bars of M/40, alternating through a colour list: drifting two bars
// a second, turning once every 10 s, or stepping one bar every 500 ms (and then
// cycling through its colour lists, one list per step).
class SinRender : public TextureRender {
public:
    SinRender(std::vector<ColorList> colorLists, RasterDirection direction);

    void update(double dt) override;
    std::size_t cacheBytes() const override;

    double stripeWidth() const { return unit_; }
    int colorListIndex() const { return colorListIndex_; }
    const std::vector<ColorList>& colorLists() const { return colorLists_; }

protected:
    void drawTurning(QPainter& canvas, const QPointF& centre, double side) override;
    int quarterTurns() const override;
    TiledPattern& tileFor(double deviceScale) override;
    void dropPictures() override;

private:
    std::vector<ColorList> colorLists_;
    int colorListIndex_ = 0;
    // One tile per colour list, for the drifting and stepping bars.
    std::vector<TiledPattern> tiles_;
    // The turning bars: one repeating gradient with hard stops along the
    // texture's x, turned with the painter; made once per size.
    QBrush turningBars_;
};

} // namespace raster
