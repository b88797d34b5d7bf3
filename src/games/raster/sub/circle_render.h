#pragma once

#include "games/raster/raster_render.h"

#include <QBrush>
#include <optional>
#include <vector>

namespace raster {

// Rings 40 px wide in alternating colours moving outward at 40 px a second
// (inward for rotationLeft), out to 0.8·M. The stacked discs of the pattern come
// out as one repeating radial gradient with hard stops, filled once a frame;
// its brushes are made once per quarter-pixel phase of the rings.
class CircleRender : public RasterRender {
public:
    static constexpr double ringWidth = 40;

    CircleRender(ColorList colors, RasterDirection direction);

    void render(QPainter& canvas, pyrix::PyrixGame& game) override;
    void onGameResize(const pyrix::Vec2& size) override;

    RasterDirection direction() const { return direction_; }
    std::optional<double> maxRadius() const { return maxRadius_; }

private:
    const QBrush& ringsAt(const QPointF& centre, double shift);

    ColorList colors_;
    RasterDirection direction_;
    std::optional<double> maxRadius_;
    // One brush per phase step, for the centre they were made for.
    std::vector<std::optional<QBrush>> phases_;
    QPointF phasesCentre_;
};

} // namespace raster
