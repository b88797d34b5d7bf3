/*
 * Tests GameLoop timing with a FakeClock and ticks driven by hand through the loop's ticker. dt is
 * the clock time since the previous tick, with no clamping; a stopped loop skips ticks, a restart
 * measures from the restart, and a second start does not reset the count. The loop does not enter
 * a tick again from inside one, a tick may destroy its own loop, and with the real clock the timer
 * keeps producing ticks.
 */
#include "game_fixture.h"
#include "support/hang_guard.h"

#include <QTest>

using namespace enginetest;

class TestGameLoop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dtIsTheTimeSinceThePreviousTick()
    {
        FakeClock time;
        QList<double> dts;
        GameLoop loop([&](double dt) { dts << dt; }, time.clock());
        loop.start();
        time.advance(0.016);
        loop.ticker()->tick();
        time.advance(0.034);
        loop.ticker()->tick();
        // A stall is not clamped: the game sees the whole gap at once.
        time.advance(3.0);
        loop.ticker()->tick();
        // Each dt is the gap since the tick before, the 3 s stall included.
        QCOMPARE(dts, (QList<double>{0.016, 0.034, 3.0}));
    }

    void restartCountsFromTheRestart()
    {
        FakeClock time;
        QList<double> dts;
        GameLoop loop([&](double dt) { dts << dt; }, time.clock());
        loop.start();
        time.advance(0.5);
        loop.ticker()->tick();
        loop.stop();
        time.advance(10);
        // A stopped loop calls nothing, and start then measures from its own moment, so the 10 s
        // gap never shows up.
        loop.ticker()->tick();  // a stopped loop does not tick
        loop.start();
        time.advance(0.02);
        loop.ticker()->tick();
        QCOMPARE(dts, (QList<double>{0.5, 0.02}));
    }

    void startTwiceKeepsCounting()
    {
        FakeClock time;
        QList<double> dts;
        GameLoop loop([&](double dt) { dts << dt; }, time.clock());
        loop.start();
        time.advance(0.25);
        loop.start();
        time.advance(0.25);
        loop.ticker()->tick();
        // The second start while running keeps the first start as the base: 0.25 plus 0.25 gives a
        // single dt of 0.5.
        QCOMPARE(dts, (QList<double>{0.5}));
    }

    void aTickIsNeverReentered()
    {
        FakeClock time;
        int calls = 0;
        std::unique_ptr<GameLoop> loop;
        loop = std::make_unique<GameLoop>(
            [&](double) {
                ++calls;
                time.advance(0.01);
                // This nested tick comes from inside the callback and runs nothing, so each outer
                // tick counts one call.
                loop->ticker()->tick();
            },
            time.clock());
        loop->start();
        loop->ticker()->tick();
        QCOMPARE(calls, 1);
        loop->ticker()->tick();
        QCOMPARE(calls, 2);
    }

    void aTickMayDisposeItsOwnLoop()
    {
        FakeClock time;
        std::unique_ptr<GameLoop> loop;
        int calls = 0;
        loop = std::make_unique<GameLoop>(
            [&](double) {
                ++calls;
                // Destroys the loop from inside its own tick; the tick must return without using
                // it again.
                loop.reset();
            },
            time.clock());
        loop->start();
        // The ticker pointer is taken before the tick, because loop is null once the tick has run.
        FrameTicker* ticker = loop->ticker();
        ticker->tick();
        QCOMPARE(calls, 1);
        QVERIFY(!loop);
    }

    void theTimerPacesAboutSixtyFramesASecond()
    {
        int ticks = 0;
        qint64 last = -1;
        bool increasing = true;
        // No clock is passed here, so dt comes from real time.
        GameLoop loop([&](double dt) {
            increasing = increasing && dt > 0;
            ++ticks;
        });
        // A standalone ticker whose callback receives the elapsed milliseconds, each value checked
        // against the one before.
        FrameTicker ticker([&](qint64 elapsed) {
            increasing = increasing && elapsed > last;
            last = elapsed;
        });
        loop.start();
        ticker.start();
        // Waits, bounded by kHangGuardMs, until the real timer has produced at least five frames.
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, kittest::kHangGuardMs);
        QVERIFY(increasing);
        QVERIFY(loop.isRunning());
        QCOMPARE(FrameTicker::intervalMilliseconds, 16);
    }
};

QTEST_GUILESS_MAIN(TestGameLoop)
#include "test_game_loop.moc"
