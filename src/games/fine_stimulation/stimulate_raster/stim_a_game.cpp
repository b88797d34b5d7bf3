/*
 * Drives a stimulation programme by frame time. onLoad picks programme A or B from the mode and
 * adds a StimulateRaster over it. update adds up dt, and once at least 100 ms have gathered it
 * asks the config for progress. No progress means the end, which is signalled once; otherwise the
 * rounded remaining times are stored, and onPublished fires only when one of them changed.
 */
#include "games/fine_stimulation/stimulate_raster/stim_a_game.h"

#include "common/extensions/double_ext.h"
#include "games/fine_stimulation/stimulate_raster/config/stim_a_config.h"
#include "games/fine_stimulation/stimulate_raster/config/stim_b_config.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_raster.h"

namespace stimulate_raster {

StimulateGame::StimulateGame(ScreenServices services, StimulateCallbacks callbacks, StimulateMode mode)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), mode_(mode)
{
}

StimulateGame::~StimulateGame() = default;

std::optional<QFuture<void>> StimulateGame::onLoad()
{
    if (mode_ == StimulateMode::b)
        config_ = std::make_shared<StimulateBConfig>();
    else
        config_ = std::make_shared<StimulateAConfig>();
    raster_ = std::make_shared<StimulateRaster>(*this, config_);
    add(raster_);
    return std::nullopt;
}

void StimulateGame::update(double dt)
{
    PyrixGame::update(dt);
    // finished_ stops all further counting, so onFinished fires only once; config_ is null before
    // onLoad.
    if (finished_ || !config_)
        return;
    elapsedSec_ += dt;
    // dt is truncated to whole milliseconds. A 16.7 ms frame adds 16, so a check comes on the
    // seventh such frame, at 112.
    msSincePublish_ += int(dt * 1000);
    if (msSincePublish_ < 100)
        return;
    const std::optional<StimulateProgress> progress = config_->getProgress(elapsedSec_);
    if (!progress) {
        finished_ = true;
        if (callbacks_.onFinished)
            callbacks_.onFinished();
        return;
    }
    const double render = DoubleExt::limitAfterPoint(progress->remainingTime, 2);
    const double total = DoubleExt::limitAfterPoint(progress->totalRemainingTime, 2);
    // The counter resets even when nothing changed, so the comparison runs at most about every 100
    // ms.
    msSincePublish_ = 0;
    if (render == renderRemaining_ && total == totalRemaining_)
        return;
    renderRemaining_ = render;
    totalRemaining_ = total;
    if (callbacks_.onPublished)
        callbacks_.onPublished();
}

} // namespace stimulate_raster
