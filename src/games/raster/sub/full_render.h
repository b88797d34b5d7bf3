#pragma once

#include "games/raster/raster_render.h"

#include <QBrush>
#include <vector>

namespace raster {

// The whole field in one colour, stepping through its colours every 500 ms.
class FullRender : public RasterRender {
public:
    static constexpr double flashStepMs = 500.0;

    explicit FullRender(ColorList colors);

    void update(double dt) override;
    void render(QPainter& canvas, pyrix::PyrixGame& game) override;

    const ColorList& colors() const { return colors_; }
    std::optional<QRgb> currentColor() const;

private:
    ColorList colors_;
    std::vector<QBrush> brushes_;
    std::optional<size_t> current_;
};

} // namespace raster
