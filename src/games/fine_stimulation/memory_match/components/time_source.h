#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

namespace memory_match {

// A step waiting on the clock; dropping it cancels the step for good, so a
// step kept by its owner can never run after the owner is gone.
class ScheduledStep {
public:
    virtual ~ScheduledStep() = default;
};

// Where the memory game's wall-clock time comes from: the one-second timers,
// the delayed judgements and the elapsed time. The program uses wallClock();
// tests hand in a clock they move themselves.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Milliseconds on a monotonic clock; only differences mean anything.
    virtual qint64 nowMs() const = 0;
    virtual std::unique_ptr<ScheduledStep> every(int ms, std::function<void()> tick) = 0;
    virtual std::unique_ptr<ScheduledStep> after(int ms, std::function<void()> then) = 0;
};

// Precise event-loop timers and the program's monotonic clock.
TimeSource& wallClock();

} // namespace memory_match
