#include "engine/game/game_loop.h"

namespace pyrix {

GameLoop::GameLoop(Callback callback, MonotonicClock clock)
    : callback_(std::move(callback)),
      ticker_(std::make_unique<FrameTicker>([this](qint64 elapsed) { onTick(elapsed); }, std::move(clock)))
{
}

void GameLoop::onTick(qint64 elapsedMicroseconds)
{
    const double dt = static_cast<double>(elapsedMicroseconds - previous_) / 1000000.0;
    previous_ = elapsedMicroseconds;
    // A copy: the frame may end the view and this loop with it.
    const Callback callback = callback_;
    callback(dt);
}

void GameLoop::start()
{
    if (ticker_ && !ticker_->isActive()) {
        ticker_->start();
    }
}

void GameLoop::stop()
{
    if (ticker_) {
        ticker_->stop();
    }
    previous_ = 0;
}

void GameLoop::dispose()
{
    stop();
    ticker_.reset();
}

} // namespace pyrix
