/*
 * Supplies the program's real clock. wallClock returns one function-local static WallClock: its
 * nowMs reads monotonicMs, and its every and after wrap a precise QTimer in a TimerStep, repeating
 * or single-shot. The caller owns the returned step, and destroying it stops the timer, so the
 * callback can no longer fire.
 */
#include "games/fine_stimulation/memory_match/components/time_source.h"

#include "common/utils/common_util.h"

#include <QTimer>

namespace memory_match {
namespace {

class TimerStep final : public ScheduledStep {
public:
    TimerStep(int ms, bool repeat, std::function<void()> run) : timer_(new QTimer)
    {
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setSingleShot(!repeat);
        timer_->setInterval(ms);
        // The timer itself is the connection's context object, so the connection ends with the
        // timer.
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(run));
        timer_->start();
    }
    ~TimerStep() override
    {
        // The step may be dropped from inside its own timeout.
        timer_->stop();
        // deleteLater rather than delete, since this destructor may run inside the timer's own
        // timeout signal; the QTimer is freed once control returns to the event loop.
        timer_->deleteLater();
    }

private:
    QTimer* timer_;
};

class WallClock final : public TimeSource {
public:
    qint64 nowMs() const override { return monotonicMs(); }
    std::unique_ptr<ScheduledStep> every(int ms, std::function<void()> tick) override
    {
        return std::make_unique<TimerStep>(ms, true, std::move(tick));
    }
    std::unique_ptr<ScheduledStep> after(int ms, std::function<void()> then) override
    {
        return std::make_unique<TimerStep>(ms, false, std::move(then));
    }
};

} // namespace

TimeSource& wallClock()
{
    // Built on the first call and shared by every caller afterwards.
    static WallClock clock;
    return clock;
}

} // namespace memory_match
