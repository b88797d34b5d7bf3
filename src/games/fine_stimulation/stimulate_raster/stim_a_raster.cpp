/*
 * Runs a stimulation programme as a game component: update adds each frame's time to a running
 * clock, asks the config for the render due at that time and advances only that one, and render
 * paints it. Game sizes pass through a resize chain over all renders, cancelled on removal.
 */
#include "games/fine_stimulation/stimulate_raster/stim_a_raster.h"

#include "games/fine_stimulation/stimulate_raster/base_stim_config.h"
#include "games/raster/raster_render.h"

namespace stimulate_raster {

StimulateRaster::StimulateRaster(pyrix::PyrixGame& game, std::shared_ptr<BaseStimulateConfig> config)
    : game_(game), config_(std::move(config)), resizes_(config_->allRenders())
{
}

StimulateRaster::~StimulateRaster() = default;

void StimulateRaster::onGameResize(const pyrix::Vec2& size)
{
    Component::onGameResize(size);
    resizes_.start(size);
}

void StimulateRaster::update(double dt)
{
    elapsedSec_ += dt;
    if (const auto shown = config_->getCurrentRender(elapsedSec_)) {
        current_ = shown->render;
        current_->update(dt);
    }
    resizes_.update(dt);
}

void StimulateRaster::render(QPainter& canvas)
{
    if (current_)
        current_->render(canvas, game_);
}

void StimulateRaster::onRemove()
{
    resizes_.cancel();
    for (raster::RasterRender* render : config_->allRenders())
        render->onRemoved();
}

} // namespace stimulate_raster
