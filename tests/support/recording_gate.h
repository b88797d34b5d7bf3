#pragma once

// Holds every random-dot recording that a worker starts, at its start, until
// the test opens the gate: a recording is then surely in flight. A job run on
// the test's own thread (a wait that takes it before any worker has) passes.
// While a job is held on a worker nothing may wait for it on the test's
// thread (a second frame after its request would). The gate opens at the
// latest when it goes, and then waits until every job has finished.

#include "games/kit/off_frame_recording.h"
#include "games/kit/thread_handover.h"
#include "support/hang_guard.h"

#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <mutex>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace kittest {

class RecordingGate {
public:
    RecordingGate()
    {
        random_dot::recording_testing::setJobStartHook([this, testThread = QThread::currentThread()] {
            if (QThread::currentThread() == testThread)
                return;
            held_.fetchAndAddOrdered(1);
            // Taken and given back: once open, every job passes.
            open_.acquire();
            open_.release();
            // The gate is done with once the pool's wait has seen this job end.
            thread_handover::handOver(this);
        });
    }
    ~RecordingGate()
    {
        open();
        QThreadPool::globalInstance()->waitForDone();
        thread_handover::takeOver(this);
        random_dot::recording_testing::setJobStartHook({});
    }
    RecordingGate(const RecordingGate&) = delete;
    RecordingGate& operator=(const RecordingGate&) = delete;

    // Until `count` jobs have come to the gate, without running the event loop
    // (a frame might wait for a held job); false after a generous limit.
    bool waitForHeld(int count = 1) const
    {
        const QDeadlineTimer limit(kHangGuardMs);
        while (held_.loadAcquire() < count) {
            if (limit.hasExpired())
                return false;
            QThread::msleep(1);
        }
        return true;
    }
    int held() const { return held_.loadAcquire(); }

    void open()
    {
        if (opened_)
            return;
        opened_ = true;
        open_.release();
    }

private:
    QSemaphore open_{0};
    QAtomicInt held_{0};
    bool opened_ = false;
};

// Deletes `screen` while the recording that `newPattern` asks for is held on a
// worker, then lets the job finish: it must touch nothing of the screen, its
// game or its patterns (the sanitized tree tells). False when no job came to
// the gate or the screen did not go.
inline bool deleteWhileARecordingIsHeld(QWidget* screen, const std::function<void()>& newPattern)
{
    // What the screen's start asked for is done first.
    QThreadPool::globalInstance()->waitForDone();
    const QPointer<QWidget> alive(screen);
    {
        RecordingGate gate;
        newPattern();
        if (!gate.waitForHeld())
            return false;
        // Gone at once, as the navigator's deleteLater takes it, without the
        // picture its slide takes (a frame that could wait for the held job).
        delete alive.data();
        if (alive)
            return false;
    } // the gate opens and the held jobs finish
    QCoreApplication::processEvents();
    return true;
}

// The threads the random-dot recordings started while it lived ran on.
class JobThreads {
public:
    JobThreads()
    {
        random_dot::recording_testing::setJobStartHook([this] {
            const std::lock_guard lock(mutex_);
            threads_ << QThread::currentThread();
        });
    }
    ~JobThreads() { random_dot::recording_testing::setJobStartHook({}); }
    JobThreads(const JobThreads&) = delete;
    JobThreads& operator=(const JobThreads&) = delete;

    QList<QThread*> threads() const
    {
        const std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    // A lock the thread sanitizer sees, unlike QMutex's futex when it is contended.
    mutable std::mutex mutex_;
    QList<QThread*> threads_;
};

} // namespace kittest
