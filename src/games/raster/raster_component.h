#pragma once

#include "engine/components/core/component.h"
#include "games/raster/raster_render.h"
#include "games/raster/resize_chain.h"

#include <memory>
#include <vector>

namespace pyrix {
class PyrixGame;
}

namespace raster {

// The animated stimulus background of the fine-motor and visual-skills games:
// eight raster patterns, 3 s each, cycling every 24 s. A game adds it first in
// its onLoad, so it lies behind everything else:
//
//   add(std::make_shared<raster::RasterComponent>(*this));
//
// It has no position or size, so taps and drags pass it by; it learns the game
// size from the engine, hands it to its renders 100 ms apart, and releases
// their pictures when it leaves the game.
class RasterComponent : public pyrix::Component {
public:
    static constexpr int switchIntervalSec = 3;

    explicit RasterComponent(pyrix::PyrixGame& game);
    ~RasterComponent() override;

    void onGameResize(const pyrix::Vec2& size) override;
    void update(double dt) override;
    void render(QPainter& canvas) override;
    void onRemove() override;

    double elapsedSec() const { return elapsedSec_; }
    // The index of the render shown, or -1 before the first update.
    int currentIndex() const { return current_; }
    const std::vector<std::unique_ptr<RasterRender>>& renders() const { return renders_; }
    // Bytes of the pictures the renders keep.
    std::size_t cacheBytes() const;

private:
    pyrix::PyrixGame& game_;
    double elapsedSec_ = 0;
    int current_ = -1;
    std::vector<std::unique_ptr<RasterRender>> renders_;
    ResizeChain resizes_;
};

} // namespace raster
