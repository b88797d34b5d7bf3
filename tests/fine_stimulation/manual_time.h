#pragma once

// A clock for the memory game that moves only when the test says so: the
// game's one-second timers and delayed steps run, in time order, as the test
// advances it, so no test waits for the wall clock.

#include "games/fine_stimulation/memory_match/components/time_source.h"

#include <algorithm>
#include <map>
#include <memory>

namespace finetest {

class ManualTime final : public memory_match::TimeSource {
public:
    qint64 nowMs() const override { return now_; }
    std::unique_ptr<memory_match::ScheduledStep> every(int ms, std::function<void()> tick) override
    {
        return schedule(ms, true, std::move(tick));
    }
    std::unique_ptr<memory_match::ScheduledStep> after(int ms, std::function<void()> then) override
    {
        return schedule(ms, false, std::move(then));
    }

    // Moves the clock on, running every step that falls due on the way.
    void advance(qint64 ms)
    {
        const qint64 until = now_ + ms;
        while (!steps_.empty()) {
            auto next = std::min_element(steps_.begin(), steps_.end(), [](const auto& a, const auto& b) {
                return std::pair(a.second->due, a.first) < std::pair(b.second->due, b.first);
            });
            if (next->second->due > until)
                break;
            now_ = next->second->due;
            std::shared_ptr<Entry> entry = next->second;
            if (entry->repeat)
                entry->due += entry->interval;
            else
                steps_.erase(next);
            // The step may drop itself, or others, while it runs.
            std::function<void()> run = entry->run;
            run();
        }
        now_ = until;
    }
    // Steps still waiting.
    int pending() const { return int(steps_.size()); }

private:
    struct Entry {
        qint64 due;
        qint64 interval;
        bool repeat;
        std::function<void()> run;
    };
    class Handle final : public memory_match::ScheduledStep {
    public:
        Handle(ManualTime& time, quint64 id) : time_(time), id_(id) {}
        ~Handle() override { time_.steps_.erase(id_); }

    private:
        ManualTime& time_;
        quint64 id_;
    };

    std::unique_ptr<memory_match::ScheduledStep> schedule(int ms, bool repeat, std::function<void()> run)
    {
        const quint64 id = nextId_++;
        steps_[id] = std::make_shared<Entry>(Entry{now_ + ms, ms, repeat, std::move(run)});
        return std::make_unique<Handle>(*this, id);
    }

    qint64 now_ = 5'000'000;
    quint64 nextId_ = 1;
    std::map<quint64, std::shared_ptr<Entry>> steps_;
};

} // namespace finetest
