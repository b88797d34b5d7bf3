#pragma once

#include "common/utils/common_util.h"
#include "games/kit/thread_handover.h"

#include <QDebug>
#include <QRunnable>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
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
// The threads rule, which every job of the program's workers keeps:
// - A job gets everything it needs by value when it is asked for (a shared
//   pointer only to what nobody changes any more, or to what is its alone) and
//   touches nothing else: no owner, no game, no widget. A job still running
//   when its owner has gone finishes into its own result, which nobody reads.
// - The UI thread alone touches the owner, asks for jobs and takes results. A
//   job writes only its own result; the UI thread reads it once the job is
//   waited for. Something the UI thread read is handed to a job to write into
//   only when nothing reads it any more: `jobsHaveEnded` tells that no earlier
//   job of this recording still holds anything.
// - Every request has its own generation number and a result is only taken
//   for the latest one: a later request drops what an earlier one still makes,
//   and dropping the owner cancels a job that has not started.
// - A job that throws leaves no result; the frames keep what they show.
// - The job reaches its worker through the pool's queue, a lock inside Qt
//   that ThreadSanitizer cannot see, so that hand-over is told to it
//   (thread_handover.h); the result comes back under a standard mutex, which
//   it sees.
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
            if (std::optional<Result> result = run(job))
                ready_.emplace(Tagged{generation, std::move(*result)});
            return;
        }
        auto slot = std::make_shared<Slot>(unfinished_);
        slot->generation = generation;
        auto* task = new Task(slot, std::move(job));
        thread_handover::handOver(task);
        QThreadPool::globalInstance()->start(task);
        slot_ = std::move(slot);
        task_ = task;
    }

    // A frame about to draw: the latest request's result once it is there.
    // Until a frame's time has passed since the request, a frame goes on
    // without a result that is not finished; later it waits for it.
    std::optional<Result> takeForFrame()
    {
        if (!ready_ && slot_) {
            if (!slot_->isDone() && now() - requestedAt_ < kFrameMs)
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

    bool isPending() const { return ready_ || slot_; }
    // Whether every job asked of this recording has ended, results taken or
    // dropped: none of them reads anything any more.
    bool jobsHaveEnded() const { return unfinished_->load(std::memory_order_acquire) == 0; }
    // The number of the latest request; 0 before the first.
    quint64 generation() const { return generation_; }

    // Forgets the request in flight: a job that has not started never runs;
    // one that runs finishes into its own result.
    void cancel()
    {
        if (slot_ && slot_->takeIfWaiting(task_))
            delete task_;
        task_ = nullptr;
        slot_.reset();
        ready_.reset();
    }

private:
    struct Tagged {
        quint64 generation;
        Result result;
    };
    // Where a job leaves its result, read once it is done. It goes with the
    // last of the job and its owner, so while it lives the job may still be
    // reading what it was given.
    struct Slot {
        explicit Slot(std::shared_ptr<std::atomic<int>> unfinished) : unfinished(std::move(unfinished))
        {
            this->unfinished->fetch_add(1, std::memory_order_relaxed);
        }
        ~Slot() { unfinished->fetch_sub(1, std::memory_order_release); }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;

        // On the worker, as the job begins.
        void start()
        {
            const std::lock_guard lock(mutex);
            started = true;
        }
        // On the worker: the result is there.
        void finish(std::optional<Result> made)
        {
            {
                const std::lock_guard lock(mutex);
                result = std::move(made);
                done = true;
            }
            doneChanged.notify_all();
        }
        bool isDone() const
        {
            const std::lock_guard lock(mutex);
            return done;
        }
        // The job out of the pool's queue when no worker has begun it: the
        // caller then owns it. A begun job may be gone already, so its
        // address is never looked up again.
        bool takeIfWaiting(QRunnable* task)
        {
            const std::lock_guard lock(mutex);
            return !started && QThreadPool::globalInstance()->tryTake(task);
        }
        void waitUntilDone()
        {
            std::unique_lock lock(mutex);
            doneChanged.wait(lock, [this] { return done; });
        }

        std::shared_ptr<std::atomic<int>> unfinished;
        quint64 generation = 0;
        mutable std::mutex mutex;
        std::condition_variable doneChanged;
        bool started = false;
        bool done = false;
        std::optional<Result> result;
    };

    // A job on the thread pool, which deletes it once it has run.
    class Task final : public QRunnable {
    public:
        Task(std::shared_ptr<Slot> slot, Job job) : slot_(std::move(slot)), job_(std::move(job)) {}
        void run() override
        {
            thread_handover::takeOver(this);
            slot_->start();
            recording_testing::runJobStartHook();
            slot_->finish(OffFrameRecording::run(job_));
        }

    private:
        std::shared_ptr<Slot> slot_;
        Job job_;
    };

    static std::optional<Result> run(const Job& job)
    {
        try {
            return job();
        } catch (const std::exception& error) {
            qWarning() << "a picture could not be made:" << error.what();
        } catch (...) {
            qWarning() << "a picture could not be made";
        }
        return std::nullopt;
    }

    void collect() const
    {
        if (!slot_)
            return;
        // A job no worker has begun is done here, as the frame would.
        if (slot_->takeIfWaiting(task_)) {
            task_->run();
            delete task_;
        }
        task_ = nullptr;
        slot_->waitUntilDone();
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
    // Filled in by the waits of const readers.
    mutable std::shared_ptr<Slot> slot_;
    // The job of the request in flight, while it may wait in the pool's queue.
    mutable Task* task_ = nullptr;
    mutable std::optional<Tagged> ready_;
    // The jobs asked for whose slots still live.
    std::shared_ptr<std::atomic<int>> unfinished_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace random_dot
