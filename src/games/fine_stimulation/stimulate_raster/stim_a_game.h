#pragma once

#include "engine/game/pyrix_game.h"
#include "games/fine_stimulation/stimulate_raster/stimulate_mode.h"
#include "games/kit/screen_services.h"

#include <functional>
#include <memory>

namespace stimulate_raster {

class BaseStimulateConfig;
class StimulateRaster;

struct StimulateCallbacks {
    // Once, at the end of the programme.
    std::function<void()> onFinished;
    // Whenever a published value changes.
    std::function<void()> onPublished;
};

// The game of a stimulation programme: one StimulateRaster, no input. Every 100
// whole milliseconds of frame time it publishes the seconds left for the current
// render and for the programme; at the first publication past the end it calls
// onFinished, once.
class StimulateGame : public pyrix::PyrixGame {
public:
    StimulateGame(ScreenServices services, StimulateCallbacks callbacks, StimulateMode mode);
    ~StimulateGame() override;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;

    // -1 until the first publication.
    double renderRemaining() const { return renderRemaining_; }
    double totalRemaining() const { return totalRemaining_; }
    double elapsedSec() const { return elapsedSec_; }
    bool finished() const { return finished_; }
    StimulateMode mode() const { return mode_; }
    // Null before onLoad.
    const BaseStimulateConfig* config() const { return config_.get(); }
    StimulateRaster* raster() const { return raster_.get(); }

private:
    // The programme plays no sound and deals nothing; its time is the frames'.
    ScreenServices services_;
    StimulateCallbacks callbacks_;
    std::shared_ptr<BaseStimulateConfig> config_;
    std::shared_ptr<StimulateRaster> raster_;
    StimulateMode mode_;
    double renderRemaining_ = -1;
    double totalRemaining_ = -1;
    int msSincePublish_ = 0;
    double elapsedSec_ = 0;
    bool finished_ = false;
};

} // namespace stimulate_raster
