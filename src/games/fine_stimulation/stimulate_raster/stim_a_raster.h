#pragma once

#include "engine/components/core/component.h"
#include "games/raster/resize_chain.h"

#include <memory>

namespace pyrix {
class PyrixGame;
}
namespace raster {
class RasterRender;
}

namespace stimulate_raster {

class BaseStimulateConfig;

// Shows the programme's current render. Each render's clock starts when it is
// first shown; once the programme's time has passed, the last render stays and
// stands still. The game size reaches the renders 100 ms apart in programme order.
class StimulateRaster : public pyrix::Component {
public:
    StimulateRaster(pyrix::PyrixGame& game, std::shared_ptr<BaseStimulateConfig> config);
    ~StimulateRaster() override;

    void onGameResize(const pyrix::Vec2& size) override;
    void update(double dt) override;
    void render(QPainter& canvas) override;
    void onRemove() override;

    double elapsedSec() const { return elapsedSec_; }
    raster::RasterRender* currentRender() const { return current_; }
    const BaseStimulateConfig& config() const { return *config_; }

private:
    pyrix::PyrixGame& game_;
    std::shared_ptr<BaseStimulateConfig> config_;
    double elapsedSec_ = 0;
    raster::RasterRender* current_ = nullptr;
    raster::ResizeChain resizes_;
};

} // namespace stimulate_raster
