#pragma once

#include <functional>
#include <memory>

namespace pyrix {

// A countdown in game time: it advances only when its owner calls update(dt)
// from its own update, so it stands still while the game is paused.
//
// The callback may replace or destroy the very timer that is calling it (an
// owner that restarts play assigns a new Timer to the same field): update()
// keeps the running state alive for the call and stops touching the timer as
// soon as the timer has let go of it. A timer is moved, never copied, so no two
// timers share a state; a moved-from timer is stopped and does nothing.
class Timer {
public:
    using Callback = std::function<void()>;

    // A repeating timer needs a positive limit (std::invalid_argument otherwise):
    // a limit of 0 would tick forever inside one update. A one-shot timer of
    // limit 0 fires at its first update.
    explicit Timer(double limit, Callback onTick = {}, bool repeat = false, bool autoStart = true);
    ~Timer();
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    double limit() const;
    bool repeat() const;
    // Seconds since the last reset or tick.
    double current() const;
    bool isRunning() const;

    // A repeating timer ticks once for every whole limit that has run up,
    // keeping the remainder; a one-shot timer stops first and then ticks once.
    void update(double dt);
    // Stops; the elapsed time is kept.
    void pause();
    // The elapsed time back to 0; running or not stays as it was.
    void reset();
    void stop();

private:
    struct State {
        double limit;
        Callback onTick;
        bool repeat;
        double current = 0;
        bool running;
        // Set once the timer object has let go of this state (destroyed or
        // assigned over), so an update still on the stack stops at once.
        bool abandoned = false;
    };

    void release();

    std::shared_ptr<State> state_;
};

} // namespace pyrix
