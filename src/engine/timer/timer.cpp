#include "engine/timer/timer.h"

#include <stdexcept>
#include <utility>

namespace pyrix {

Timer::Timer(double limit, Callback onTick, bool repeat, bool autoStart)
{
    if (repeat && !(limit > 0)) {
        throw std::invalid_argument("a repeating timer needs a positive limit");
    }
    state_ = std::make_shared<State>(State{limit, std::move(onTick), repeat, 0, autoStart});
}

Timer::~Timer() { release(); }

Timer::Timer(Timer&& other) noexcept : state_(std::move(other.state_)) {}

Timer& Timer::operator=(Timer&& other) noexcept
{
    if (this != &other) {
        release();
        state_ = std::move(other.state_);
    }
    return *this;
}

void Timer::release()
{
    if (state_) {
        state_->abandoned = true;
        state_.reset();
    }
}

double Timer::limit() const { return state_ ? state_->limit : 0; }
bool Timer::repeat() const { return state_ && state_->repeat; }
double Timer::current() const { return state_ ? state_->current : 0; }
bool Timer::isRunning() const { return state_ && state_->running; }

void Timer::update(double dt)
{
    // Held for the whole update: the callback may destroy this timer or assign
    // another to it, and `this` must not be touched after that.
    const std::shared_ptr<State> state = state_;
    if (!state || !state->running) {
        return;
    }
    state->current += dt;
    if (state->current < state->limit) {
        return;
    }
    if (!state->repeat) {
        state->running = false;
        if (state->onTick) {
            state->onTick();
        }
        return;
    }
    // A callback that stops or pauses the timer ends the run of ticks.
    while (state->running && state->current >= state->limit) {
        state->current -= state->limit;
        if (state->onTick) {
            state->onTick();
        }
        if (state->abandoned) {
            return;
        }
    }
}

void Timer::pause()
{
    if (state_) {
        state_->running = false;
    }
}

void Timer::reset()
{
    if (state_) {
        state_->current = 0;
    }
}

void Timer::stop()
{
    reset();
    pause();
}

} // namespace pyrix
