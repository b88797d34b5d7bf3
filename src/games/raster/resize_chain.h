#pragma once

#include "engine/geometry/vec2.h"

#include <optional>
#include <vector>

namespace raster {

class RasterRender;

// Hands a new game size to a list of renders one after the other, 100 ms apart,
// so their pictures are made in different frames. The waits are counted in game
// time by the owner's update, so nothing of the chain outlives its owner. A size
// that equals the one last passed on starts nothing; a different size during a
// chain starts a second chain beside the first, which reaches every render
// after the first does, so each ends with the latest size.
class ResizeChain {
public:
    static constexpr double stepSeconds = 0.1;

    explicit ResizeChain(std::vector<RasterRender*> renders = {}) : renders_(std::move(renders)) {}
    void setRenders(std::vector<RasterRender*> renders) { renders_ = std::move(renders); }

    // Starts a chain unless `size` is the size last passed on.
    void start(const pyrix::Vec2& size);
    void update(double dt);
    // Drops the chains still running.
    void cancel() { chains_.clear(); }
    bool isRunning() const { return !chains_.empty(); }
    const std::optional<pyrix::Vec2>& lastSize() const { return lastSize_; }

private:
    struct Chain {
        pyrix::Vec2 size;
        double elapsed = 0;
        size_t next = 0;
    };

    std::vector<RasterRender*> renders_;
    std::vector<Chain> chains_;
    std::optional<pyrix::Vec2> lastSize_;
};

} // namespace raster
