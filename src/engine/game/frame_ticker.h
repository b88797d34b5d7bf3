#pragma once

#include <QTimer>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace pyrix {

// Microseconds on a clock that never goes back. Tests hand in a clock of
// their own so that every frame's dt is exact.
using MonotonicClock = std::function<qint64()>;
MonotonicClock steadyClock();

// Fires about 60 times a second and reports the time elapsed since it was
// (re)started, so a ticker restarted after a pause counts from its restart.
class FrameTicker {
public:
    using TickHandler = std::function<void(qint64 elapsedMicroseconds)>;
    static constexpr int intervalMilliseconds = 16;

    explicit FrameTicker(TickHandler handler, MonotonicClock clock = {});
    ~FrameTicker();
    FrameTicker(const FrameTicker&) = delete;
    FrameTicker& operator=(const FrameTicker&) = delete;

    void start();
    void stop();
    bool isActive() const { return timer_.isActive(); }
    // What a timer shot does; a stopped ticker does nothing. Tests drive frames with it.
    void tick();

private:
    TickHandler handler_;
    MonotonicClock clock_;
    QTimer timer_;
    qint64 startedAt_ = 0;
    // A frame that somehow spins the event loop must not start the next frame inside itself.
    bool ticking_ = false;
    // Cleared when the ticker goes, so a frame that tears down its own view does
    // not touch the ticker afterwards.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace pyrix
