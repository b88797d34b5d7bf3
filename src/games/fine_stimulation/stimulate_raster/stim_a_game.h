#pragma once

#include "engine/game/pyrix_game.h"

#include <functional>
#include <memory>

namespace stimulate_raster {

class BaseStimulateConfig;
class StimulateRaster;

// The game of a stimulation programme: one StimulateRaster, no input. Every 100
// whole milliseconds of frame time it publishes the seconds left for the current
// render and for the programme; at the first publication past the end it calls
// onFinished, once.
class StimulateGame : public pyrix::PyrixGame {
public:
    using Callback = std::function<void()>;

    // Mode 0 runs programme A, any other programme B.
    StimulateGame(Callback onFinished, int mode);
    ~StimulateGame() override;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;

    // Told whenever a published value changes.
    void setOnPublished(Callback onPublished) { onPublished_ = std::move(onPublished); }
    // -1 until the first publication.
    double renderRemaining() const { return renderRemaining_; }
    double totalRemaining() const { return totalRemaining_; }
    double elapsedSec() const { return elapsedSec_; }
    bool finished() const { return finished_; }
    int mode() const { return mode_; }
    // Null before onLoad.
    const BaseStimulateConfig* config() const { return config_.get(); }
    StimulateRaster* raster() const { return raster_.get(); }

private:
    Callback onFinished_;
    Callback onPublished_;
    std::shared_ptr<BaseStimulateConfig> config_;
    std::shared_ptr<StimulateRaster> raster_;
    int mode_;
    double renderRemaining_ = -1;
    double totalRemaining_ = -1;
    int msSincePublish_ = 0;
    double elapsedSec_ = 0;
    bool finished_ = false;
};

} // namespace stimulate_raster
