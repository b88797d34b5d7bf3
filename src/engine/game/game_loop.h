#pragma once

#include "engine/game/frame_ticker.h"

#include <functional>
#include <memory>

namespace pyrix {

// Turns the ticker's running time into the seconds elapsed since the previous
// frame. dt is not clamped: after a stall the game sees the whole gap at once.
class GameLoop {
public:
    using Callback = std::function<void(double dt)>;

    explicit GameLoop(Callback callback, MonotonicClock clock = {});

    void start();
    // Also forgets the previous tick, so the first tick after a restart does not
    // include the time spent stopped.
    void stop();
    void dispose();
    bool isRunning() const { return ticker_ && ticker_->isActive(); }
    FrameTicker* ticker() { return ticker_.get(); }

private:
    void onTick(qint64 elapsedMicroseconds);

    Callback callback_;
    qint64 previous_ = 0;
    std::unique_ptr<FrameTicker> ticker_;
};

} // namespace pyrix
