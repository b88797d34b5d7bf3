/*
 * Cycles through eight raster renders: sine bands, chessboards, concentric circles and full fills,
 * each in black/white and in red/yellow. It shows one at a time and switches every
 * switchIntervalSec. Every render is updated on each tick even while hidden. A resize helper holds
 * the same renders in this order, is started on each game resize and is advanced on each tick.
 */
#include "games/raster/raster_component.h"

#include "games/raster/sub/chess_render.h"
#include "games/raster/sub/concentric_circle_render.h"
#include "games/raster/sub/full_render.h"
#include "games/raster/sub/sin_render.h"

#include <cmath>

namespace raster {

RasterComponent::RasterComponent(pyrix::PyrixGame& game) : game_(game)
{
    using namespace colors;
    renders_.push_back(std::make_unique<SinRender>(std::vector<ColorList>{{black, white}}, RasterDirection::flashV));
    renders_.push_back(std::make_unique<SinRender>(std::vector<ColorList>{{red, yellow}}, RasterDirection::flashV));
    renders_.push_back(std::make_unique<ChessRender>(ColorList{black, white}, RasterDirection::flashV));
    renders_.push_back(std::make_unique<ChessRender>(ColorList{red, yellow}, RasterDirection::flashV));
    renders_.push_back(std::make_unique<ConcentricCircleRender>(ColorList{black, white}));
    renders_.push_back(std::make_unique<ConcentricCircleRender>(ColorList{red, yellow}));
    renders_.push_back(std::make_unique<FullRender>(ColorList{black, white}));
    renders_.push_back(std::make_unique<FullRender>(ColorList{red, yellow}));
    std::vector<RasterRender*> order;
    for (const auto& render : renders_)
        order.push_back(render.get());
    resizes_.setRenders(std::move(order));
}

RasterComponent::~RasterComponent() = default;

void RasterComponent::onGameResize(const pyrix::Vec2& size)
{
    Component::onGameResize(size);
    resizes_.start(size);
}

void RasterComponent::update(double dt)
{
    elapsedSec_ += dt;
    const int count = int(renders_.size());
    // The index wraps: with eight renders, 9.5 intervals elapsed gives floor 9, and 9 % 8 = 1, the
    // second render.
    current_ = int(std::floor(elapsedSec_ / switchIntervalSec)) % count;
    for (const auto& render : renders_)
        render->update(dt);
    resizes_.update(dt);
}

void RasterComponent::render(QPainter& canvas)
{
    if (current_ >= 0)
        renders_[size_t(current_)]->render(canvas, game_);
}

void RasterComponent::onRemove()
{
    // The resize work is cancelled before the renders are told of their removal.
    resizes_.cancel();
    for (const auto& render : renders_)
        render->onRemoved();
}

std::size_t RasterComponent::cacheBytes() const
{
    // The sum of the cache sizes that each render reports.
    std::size_t bytes = 0;
    for (const auto& render : renders_)
        bytes += render->cacheBytes();
    return bytes;
}

} // namespace raster
