/*
 * Drives pyrix::Timer with chosen time steps and counts its callback calls. A data table checks
 * the ticks per update, the leftover time and the running state for one-shot and repeating timers.
 * Other tests cover pause, stop and reset, a timer created stopped, and callbacks that stop,
 * replace or destroy their own timer. Further tests move a timer, and expect a repeating timer to
 * throw std::invalid_argument for a zero, negative or NaN limit.
 */
#include "engine/timer/timer.h"

#include <QList>
#include <QTest>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

using pyrix::Timer;

namespace {
// A tolerance of 1e-9 allows for sums of decimal steps that binary doubles can't hold exactly.
bool near(double a, double b) { return std::abs(a - b) < 1e-9; }
} // namespace

class TestTimer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ticks_data()
    {
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QList<double>>("steps");
        // Ticks fired by each step.
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<double>("current");
        QTest::addColumn<bool>("running");

        // 0.4 + 0.4 + 0.4 = 1.2 reaches the limit of 1.0 at the third step, and current stays 1.2
        // because a one-shot doesn't subtract its limit; the stopped timer then ignores 5.0.
        QTest::newRow("one-shot fires once at its limit, then ignores updates")
            << 1.0 << false << QList<double>{0.4, 0.4, 0.4, 5.0} << QList<int>{0, 0, 1, 0} << 1.2 << false;
        QTest::newRow("one-shot exactly at its limit") << 1.0 << false << QList<double>{1.0} << QList<int>{1} << 1.0 << false;
        QTest::newRow("one-shot of limit 0 fires at the first update")
            << 0.0 << false << QList<double>{0.016, 0.016} << QList<int>{1, 0} << 0.016 << false;
        // With a limit of 0.5, a step of 1.3 ticks at 0.5 and at 1.0, leaving 0.3.
        QTest::newRow("repeat: two ticks in one long update, remainder kept")
            << 0.5 << true << QList<double>{1.3} << QList<int>{2} << 0.3 << true;
        // Then 0.3 + 0.1 = 0.4 fires nothing, and 0.4 + 0.1 = 0.5 fires once, leaving 0.
        QTest::newRow("repeat: the remainder carries into the next update")
            << 0.5 << true << QList<double>{1.3, 0.1, 0.1} << QList<int>{2, 0, 1} << 0.0 << true;
        // A step of 4.5 holds four limits of 1.0, leaving 0.5.
        QTest::newRow("repeat: many ticks in one update")
            << 1.0 << true << QList<double>{4.5} << QList<int>{4} << 0.5 << true;
        // Thirty steps of 1/60 fall just short of 0.5 in double arithmetic.
        QTest::newRow("repeat: frames of 1/60 s")
            << 0.5 << true << QList<double>(61, 1.0 / 60) << (QList<int>(30, 0) << 1 << QList<int>(29, 0) << 1)
            << 1.0 / 60 << true;
        // Zero steps fire nothing and leave current at 0, even on a repeating timer.
        QTest::newRow("a zero step changes nothing") << 1.0 << true << QList<double>{0, 0} << QList<int>{0, 0} << 0.0 << true;
    }

    void ticks()
    {
        QFETCH(double, limit);
        QFETCH(bool, repeat);
        QFETCH(QList<double>, steps);
        QFETCH(QList<int>, ticks);
        QFETCH(double, current);
        QFETCH(bool, running);
        // Each step must have its own expected tick count.
        QCOMPARE(steps.size(), ticks.size());

        int fired = 0;
        Timer timer(limit, [&] { ++fired; }, repeat);
        QVERIFY(timer.isRunning());
        for (int i = 0; i < steps.size(); ++i) {
            const int before = fired;
            timer.update(steps[i]);
            // Counts only the ticks fired by this step and names the step on failure.
            QVERIFY2(fired - before == ticks[i], qPrintable(QStringLiteral("step %1: %2 ticks").arg(i).arg(fired - before)));
        }
        QVERIFY2(std::abs(timer.current() - current) < 1e-9, qPrintable(QString::number(timer.current(), 'g', 17)));
        QCOMPARE(timer.isRunning(), running);
    }

    void oneShotStopsBeforeItsCallback()
    {
        std::optional<bool> runningInCallback;
        std::unique_ptr<Timer> timer;
        // The lambda reads the timer through the unique_ptr, which is set before update runs the
        // callback.
        timer = std::make_unique<Timer>(0.5, [&] { runningInCallback = timer->isRunning(); });
        timer->update(0.6);
        QCOMPARE(runningInCallback, std::optional<bool>(false));
    }

    void stopPauseReset()
    {
        int fired = 0;
        Timer timer(1.0, [&] { ++fired; }, true);
        timer.update(0.7);
        timer.pause();
        QVERIFY(!timer.isRunning());
        QVERIFY(near(timer.current(), 0.7));
        timer.update(5);
        QCOMPARE(fired, 0);
        QVERIFY(near(timer.current(), 0.7));

        // Reset on a paused timer zeros current but doesn't start it.
        timer.reset();
        QCOMPARE(timer.current(), 0.0);
        QVERIFY(!timer.isRunning());

        Timer running(1.0, [&] { ++fired; }, true);
        running.update(0.7);
        // Reset on a running timer zeros current and keeps it running.
        running.reset();
        QVERIFY(running.isRunning());
        // Stop, unlike pause, also zeros current.
        running.stop();
        running.update(2);
        QCOMPARE(running.current(), 0.0);
        QVERIFY(!running.isRunning());
        QCOMPARE(fired, 0);
    }

    void withoutAutoStartNothingHappens()
    {
        int fired = 0;
        // With the fourth argument false the timer starts stopped, so update neither fires nor
        // advances it.
        Timer timer(0.1, [&] { ++fired; }, false, false);
        QVERIFY(!timer.isRunning());
        timer.update(1);
        QCOMPARE(fired, 0);
        QCOMPARE(timer.current(), 0.0);
    }

    void stoppingInsideTheCallbackEndsTheRunOfTicks()
    {
        int fired = 0;
        // Built first with an empty callback so that the real lambda can capture the timer by
        // reference, then assigned over.
        Timer timer(0.5, {}, true);
        timer = Timer(0.5, [&] { ++fired; timer.stop(); }, true);
        // A step of 2.0 holds four limits of 0.5, but the stop in the first callback ends the run
        // after one tick.
        timer.update(2.0);
        QCOMPARE(fired, 1);
        QCOMPARE(timer.current(), 0.0);
        QVERIFY(!timer.isRunning());
    }

    // The games restart play by assigning a new timer to the same field, from
    // inside the old timer's own callback.
    void replacedInsideItsOwnCallback_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::newRow("repeating") << true;
        QTest::newRow("one-shot") << false;
    }

    void replacedInsideItsOwnCallback()
    {
        QFETCH(bool, repeat);
        int oldTicks = 0;
        int newTicks = 0;
        // A capture the callback still reads after the replacement.
        auto payload = std::make_shared<int>(7);
        Timer timer(0.5, {}, repeat);
        timer = Timer(0.5, [&, payload] {
            ++oldTicks;
            timer = Timer(1.0, [&] { ++newTicks; }, true);
            QCOMPARE(*payload, 7);
        }, repeat);
        // The lambda's copy is now the only owner of the int, so reading 7 after the replacement
        // shows that the running callback outlived its timer being overwritten.
        payload.reset();

        timer.update(1.6); // three limits fit, but the old timer is gone after its first tick
        QCOMPARE(oldTicks, 1);
        QCOMPARE(newTicks, 0);
        QCOMPARE(timer.current(), 0.0); // the new timer was not advanced by the old one's update
        QVERIFY(timer.isRunning());
        timer.update(1.0);
        QCOMPARE(newTicks, 1);
        QCOMPARE(oldTicks, 1);
    }

    void destroyedInsideItsOwnCallback()
    {
        int fired = 0;
        std::unique_ptr<Timer> timer;
        // The callback destroys its own timer, so update must return without ticking again,
        // although 1.0 holds four limits of 0.25.
        timer = std::make_unique<Timer>(0.25, [&] { ++fired; timer.reset(); }, true);
        timer->update(1.0);
        QCOMPARE(fired, 1);
        QVERIFY(!timer);
    }

    void movedTimerKeepsItsState()
    {
        int fired = 0;
        Timer first(1.0, [&] { ++fired; }, true);
        first.update(0.6);
        // The 0.6 carried over plus 0.5 makes 1.1, which passes the limit of 1.0 once.
        Timer second(std::move(first));
        QVERIFY(near(second.current(), 0.6));
        second.update(0.5);
        QCOMPARE(fired, 1);
        // The moved-from timer is stopped and inert.
        QVERIFY(!first.isRunning()); // NOLINT(bugprone-use-after-move)
        first.update(5);             // NOLINT(bugprone-use-after-move)
        first.stop();
        QCOMPARE(fired, 1);
    }

    void repeatingTimerNeedsAPositiveLimit_data()
    {
        QTest::addColumn<double>("limit");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -1.0;
        // NaN compares false with everything, so it is tested apart from zero and negative limits.
        QTest::newRow("NaN") << std::nan("");
    }

    void repeatingTimerNeedsAPositiveLimit()
    {
        QFETCH(double, limit);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Timer(limit, [] {}, true));
    }
};

QTEST_MAIN(TestTimer)
#include "test_timer.moc"
