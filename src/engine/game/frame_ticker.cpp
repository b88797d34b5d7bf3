#include "engine/game/frame_ticker.h"

#include <chrono>

namespace pyrix {

MonotonicClock steadyClock()
{
    return [] {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

FrameTicker::FrameTicker(TickHandler handler, MonotonicClock clock)
    : handler_(std::move(handler)), clock_(clock ? std::move(clock) : steadyClock())
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMilliseconds);
    // The timer is the connection's context object, so the connection ends with the timer.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { tick(); });
}

FrameTicker::~FrameTicker() { *alive_ = false; }

void FrameTicker::start()
{
    startedAt_ = clock_();
    timer_.start();
}

void FrameTicker::stop() { timer_.stop(); }

void FrameTicker::tick()
{
    if (ticking_ || !timer_.isActive()) {
        return;
    }
    ticking_ = true;
    // Copies come first: if the handler destroys this ticker, the flag and the handler outlive it,
    // and *alive says whether the members may still be touched.
    const std::shared_ptr<bool> alive = alive_;
    const TickHandler handler = handler_;
    try {
        handler(clock_() - startedAt_);
    } catch (...) {
        // On an exception the guard is released only if the ticker still exists, and the exception
        // is rethrown to the caller.
        if (*alive) {
            ticking_ = false;
        }
        throw;
    }
    if (*alive) {
        ticking_ = false;
    }
}

} // namespace pyrix
