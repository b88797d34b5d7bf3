#pragma once

#include "common/utils/common_util.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Makes a picture away from the frames that show it. A request hands a job to
// a worker of the thread pool; the frames go on showing what they showed until
// the result is there, and the first frame after it takes it. A frame that
// comes a frame's time (1/60 s) or more after the request waits for the
// result (or makes it there, when no worker has taken the job yet): a new
// picture is on screen in the frame that would have made it, or in the next
// one. A worker has a whole frame for a job of a millisecond or two, so the
// wait is none unless the machine is badly overloaded.
//
// Every request has its own generation number and a result is only taken for
// the latest one: a later request drops what an earlier one still makes. A
// job gets everything it needs by value when it is asked for, and touches
// nothing else, so a job still running when its owner has gone finishes into
// its own result, which nobody reads. Dropping the owner cancels a job that
// has not started.
namespace random_dot {

// Where the jobs of one recording run: on a worker (the game's way), or at
// once, inside the request (what the frame itself would do).
enum class RecordingPlace { worker, inPlace };

namespace recording_testing {
// Runs at the start of every job, on its worker. Tests hold a job in flight
// with it; empty by default.
void setJobStartHook(std::function<void()> hook);
void runJobStartHook();
} // namespace recording_testing

// Milliseconds on a monotonic clock.
using RecordingClock = std::function<qint64()>;

template <class Result>
class OffFrameRecording {
public:
    using Job = std::function<Result()>;
    // A frame's time at 60 frames a second, rounded down.
    static constexpr qint64 kFrameMs = 16;

    OffFrameRecording() = default;
    OffFrameRecording(const OffFrameRecording&) = delete;
    OffFrameRecording& operator=(const OffFrameRecording&) = delete;
    ~OffFrameRecording() { cancel(); }

    RecordingPlace place() const { return place_; }
    void setPlace(RecordingPlace place) { place_ = place; }
    // The clock that tells how long ago a request was made; monotonicMs unless set.
    void setClock(RecordingClock clock) { clock_ = std::move(clock); }

    // Starts the job of a new request; what an earlier one makes is dropped.
    void request(Job job)
    {
        cancel();
        const quint64 generation = ++generation_;
        requestedAt_ = now();
        if (place_ == RecordingPlace::inPlace) {
            ready_.emplace(Tagged{generation, job()});
            return;
        }
        // The result goes into a place made here, not into the future's own
        // store, which allocates for every result.
        auto slot = std::make_shared<Slot>();
        slot->generation = generation;
        future_.emplace(QtConcurrent::run(QThreadPool::globalInstance(), [slot, job = std::move(job)] {
            recording_testing::runJobStartHook();
            slot->result.emplace(job());
        }));
        slot_ = std::move(slot);
    }

    // A frame about to draw: the latest request's result once it is there.
    // Until a frame's time has passed since the request, a frame goes on
    // without a result that is not finished; later it waits for it.
    std::optional<Result> takeForFrame()
    {
        if (!ready_ && future_) {
            if (!future_->isFinished() && now() - requestedAt_ < kFrameMs)
                return std::nullopt;
            collect();
        }
        return take();
    }

    // The latest request's result, waited for and kept for the next frame;
    // null when every request has been taken.
    const Result* latest() const
    {
        collect();
        return ready_ ? &ready_->result : nullptr;
    }
    // The latest request's result now, waited for.
    std::optional<Result> takeNow()
    {
        collect();
        return take();
    }

    bool isPending() const { return ready_ || future_; }
    // The number of the latest request; 0 before the first.
    quint64 generation() const { return generation_; }

    // Forgets the request in flight: a job that has not started never runs.
    void cancel()
    {
        if (future_)
            future_->cancel();
        future_.reset();
        slot_.reset();
        ready_.reset();
    }

private:
    struct Tagged {
        quint64 generation;
        Result result;
    };
    // Where a job leaves its result; read once its future has finished.
    struct Slot {
        quint64 generation = 0;
        std::optional<Result> result;
    };

    void collect() const
    {
        if (!future_)
            return;
        future_->waitForFinished();
        future_.reset();
        const std::shared_ptr<Slot> slot = std::exchange(slot_, nullptr);
        if (slot->generation == generation_ && slot->result)
            ready_.emplace(Tagged{slot->generation, std::move(*slot->result)});
    }

    std::optional<Result> take()
    {
        if (!ready_)
            return std::nullopt;
        std::optional<Result> result(std::move(ready_->result));
        ready_.reset();
        return result;
    }

    qint64 now() const { return clock_ ? clock_() : monotonicMs(); }

    RecordingPlace place_ = RecordingPlace::worker;
    RecordingClock clock_;
    quint64 generation_ = 0;
    qint64 requestedAt_ = 0;
    // Filled in by the waits of const readers. No empty future is ever made:
    // making one allocates, and a frame allocates nothing.
    mutable std::optional<QFuture<void>> future_;
    mutable std::shared_ptr<Slot> slot_;
    mutable std::optional<Tagged> ready_;
};

} // namespace random_dot
