#pragma once

#include "widgets/raster/raster_render.h"

#include <QBrush>
#include <QPainterPath>
#include <vector>

namespace raster {

// Rings 40 px wide in alternating colours moving outward at 40 px a second
// (inward for rotationLeft), out to 0.8·M. Drawn anew every frame, each ring once
// as an annulus rather than as discs stacked on each other.
class CircleRender : public RasterRender {
public:
    static constexpr double ringWidth = 40;

    CircleRender(ColorList colors, RasterDirection direction);

    void render(QPainter& canvas, pyrix::PyrixGame& game) override;
    void onGameResize(const pyrix::Vec2& size) override;

    RasterDirection direction() const { return direction_; }
    std::optional<double> maxRadius() const { return maxRadius_; }

private:
    ColorList colors_;
    std::vector<QBrush> brushes_;
    RasterDirection direction_;
    std::optional<double> maxRadius_;
    // Reused from frame to frame, so drawing a ring allocates nothing.
    QPainterPath ring_;
};

} // namespace raster
