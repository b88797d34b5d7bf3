#include "games/raster/resize_chain.h"

#include "games/raster/raster_render.h"

#include <algorithm>

namespace raster {

void ResizeChain::start(const pyrix::Vec2& size)
{
    if (lastSize_ && lastSize_->x() == size.x() && lastSize_->y() == size.y())
        return;
    lastSize_ = pyrix::Vec2(size.x(), size.y());
    chains_.push_back({pyrix::Vec2(size.x(), size.y())});
}

void ResizeChain::update(double dt)
{
    for (Chain& chain : chains_) {
        chain.elapsed += dt;
        // Counted from the chain's start, so rounding in the frame times never
        // holds a render back by a frame.
        while (chain.next < renders_.size() && chain.elapsed + 1e-9 >= (chain.next + 1) * stepSeconds)
            renders_[chain.next++]->onGameResize(chain.size);
    }
    std::erase_if(chains_, [this](const Chain& chain) { return chain.next >= renders_.size(); });
}

} // namespace raster
