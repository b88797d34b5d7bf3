// The point-pair game through its real screen: real drags into the game view,
// engine time moved frame by frame.

#define QTEST_QPA_MOUSE_HANDLING

#include "fine_stimulation_fixture.h"
#include "games/fine_stimulation/game2/game2_widget.h"
#include "games/kit/firework_component.h"
#include "support/hang_guard.h"

#include <QtTest>

using game2::Game2;
using game2::Game2Widget;

namespace {

// Checks the point-pair game through a fixture derived from finetest::Played. The fixture starts
// the game from its intro card, draws one frame so the two points load, then pins them to kFirst
// and kSecond so drags can aim at fixed whole-pixel spots. Tests press, move and release through
// the window, move engine time with run, and check score, misses, blink counts, sounds, fireworks
// and the end card. A hit spawns a new pair, so tests draw a frame and pin again before the next
// aimed drag.
const QPointF kFirst(400, 300);
const QPointF kSecond(800, 400);

struct Played : finetest::Played<Game2Widget> {
    // Starts from the first card, lets the pair load and puts it on whole pixels.
    bool start()
    {
        // The base start presses the intro card's "好的" button.
        if (!finetest::Played<Game2Widget>::start(QStringLiteral("好的")))
            return false;
        window.frame();
        pin();
        // Start succeeds only when the game is playing and both points have loaded.
        return game().isPlaying && game().point1->isLoaded() && game().point2->isLoaded();
    }
    void pin()
    {
        // Pinning overwrites the spawned positions and has to be redone for each new pair.
        game().point1->setPosition(pyrix::Vec2(kFirst.x(), kFirst.y()));
        game().point2->setPosition(pyrix::Vec2(kSecond.x(), kSecond.y()));
    }
    int fireworks() const
    {
        int found = 0;
        // Counts the game's children that are FireworkEffect bursts.
        for (int i = 0; i < game().children().size(); ++i)
            found += dynamic_cast<FireworkEffect*>(&game().children().at(i)) != nullptr;
        return found;
    }
};

} // namespace

class TestPointPairs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void beforeTheStartTwoDemoPointsStayLit()
    {
        Played played;
        QVERIFY(played.open());
        QCOMPARE(played.window.slotButtons(), QStringList{QStringLiteral("好的")});
        // Before the start, the demo points sit at one and two thirds of the 1280 px width,
        // halfway down the 720 px height.
        QCOMPARE(played.game().point1->position(), pyrix::Vec2(1280.0 / 3, 360));
        QCOMPARE(played.game().point2->position(), pyrix::Vec2(2 * 1280.0 / 3, 360));
        // Eleven seconds on, both demo points are still visible, and a drag between them draws no
        // line and scores nothing.
        played.run(11);
        QVERIFY(played.game().point1->visible && played.game().point2->visible);
        played.drag(QPointF(1280.0 / 3, 360), QPointF(2 * 1280.0 / 3, 360));
        QVERIFY(!played.game().currentLine);
        QCOMPARE(played.game().score, 0);
    }

    void aPairConnectsFromEitherEnd_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("first to second") << kFirst << kSecond;
        QTest::newRow("second to first") << kSecond << kFirst;
        // Both ends are 25 px off, the edge of the hit radius tested below.
        QTest::newRow("ends 25 px off") << kFirst + QPointF(0, 25) << kSecond - QPointF(25, 0);
    }
    void aPairConnectsFromEitherEnd()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        Played played;
        QVERIFY(played.start());
        auto first = played.game().point1;
        auto second = played.game().point2;
        // Pressing on a point starts a line, whose end then follows the moves.
        played.window.pressAt(from);
        QVERIFY(played.game().currentLine);
        played.window.moveTo((from + to) / 2);
        played.window.moveTo(to);
        QCOMPARE(played.game().currentLine->end, pyrix::Vec2(to.x(), to.y()));
        played.window.releaseAt(to);
        // Releasing on the other point scores, plays success, removes the line and spawns a new
        // pair; after a frame the old points are unmounted and two bursts are shown.
        QCOMPARE(played.game().score, 1);
        QCOMPARE(played.game().misses, 0);
        QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("success")});
        QVERIFY(!played.game().currentLine);
        QVERIFY(played.game().point1 != first && played.game().point2 != second);
        played.window.frame();
        QVERIFY(!first->isMounted() && !second->isMounted());
        QCOMPARE(played.fireworks(), 2);
        // Every new pair lies at least 100 px apart in x or in y.
        for (int i = 0; i < 200; ++i) {
            played.game().spawnPoints();
            const pyrix::Vec2 a = played.game().point1->position();
            const pyrix::Vec2 b = played.game().point2->position();
            QVERIFY(std::abs(a.x() - b.x()) >= 100 || std::abs(a.y() - b.y()) >= 100);
        }
    }

    void aDragStartsWithinTwentyFivePixelsOfAPoint_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("starts");
        // 25 px still starts a drag and 26 px does not.
        QTest::newRow("25 px") << QPointF(25, 0) << true;
        QTest::newRow("26 px") << QPointF(0, 26) << false;
    }
    void aDragStartsWithinTwentyFivePixelsOfAPoint()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, starts);
        Played played;
        QVERIFY(played.start());
        for (const QPointF& point : {kFirst, kSecond}) {
            played.window.pressAt(point + offset);
            QCOMPARE(bool(played.game().currentLine), starts);
            if (starts)
                QCOMPARE(played.game().currentLine->start, pyrix::Vec2(point.x(), point.y()));
            // Each started drag ends 3 px further along, away from the other point, so it counts
            // as a miss: two misses, or none when no drag started.
            played.window.moveTo(point + offset + QPointF(3, 3));
            played.window.releaseAt(point + offset + QPointF(3, 3));
        }
        QCOMPARE(played.game().misses, starts ? 2 : 0);
    }

    void aDragEndingElsewhereIsAMissAndThePairKeepsBlinking()
    {
        Played played;
        QVERIFY(played.start());
        played.run(1.2);
        auto first = played.game().point1;
        // At 1.2 s the first point has disappeared once.
        QCOMPARE(first->blinkCount, 1);
        // Ending 26 px below the second point misses: the failed sound plays and the same pair
        // stays.
        played.drag(kFirst, kSecond + QPointF(0, 26));
        QCOMPARE(played.game().misses, 1);
        QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("failed")});
        QVERIFY(!played.game().currentLine);
        QCOMPARE(played.game().point1, first);
        QCOMPARE(first->blinkCount, 1);
        played.run(0.4);
        QCOMPARE(first->blinkCount, 2);

        // A click on a point after that: no line stays and nothing counts, with
        // no stale end of the earlier drag.
        played.window.clickCanvas(kFirst);
        QVERIFY(!played.game().currentLine);
        played.window.frame();
        QCOMPARE(played.game().misses, 1);
        QCOMPARE(played.game().score, 0);
        QCOMPARE(played.window.sound.played.size(), 1);
    }

    void aPairLeftAloneGoesAtItsTenthDisappearanceTakingTheLine()
    {
        Played played;
        QVERIFY(played.start());
        auto first = played.game().point1;
        // A drag begun at 9.0 s is still held when, by 9.4 s, the point has disappeared nine
        // times.
        played.run(9.0);
        played.window.pressAt(kFirst);
        played.window.moveTo(kFirst + QPointF(50, 0));
        auto line = played.game().currentLine;
        QVERIFY(line);
        played.run(0.4);
        QCOMPARE(played.game().point1, first);
        QCOMPARE(first->blinkCount, 9);
        // By 9.6 s the pair is replaced, which counts one miss with no sound, and the held line is
        // dropped and unmounted.
        played.run(0.2);
        QVERIFY(played.game().point1 != first);
        QCOMPARE(played.game().misses, 1);
        QVERIFY(!played.game().currentLine);
        QVERIFY(played.window.sound.played.isEmpty());
        played.window.frame();
        QVERIFY(!line->isMounted());
        // The rest of that drag counts nothing.
        played.window.moveTo(kFirst + QPointF(60, 0));
        played.window.releaseAt(kFirst + QPointF(60, 0));
        QCOMPARE(played.game().misses, 1);
        QVERIFY(played.window.sound.played.isEmpty());
    }

    void theInstructionsStopPlayAndStartAFreshGame()
    {
        Played played;
        QVERIFY(played.start());
        played.drag(kFirst, kSecond);
        played.window.frame();
        played.pin();
        // One hit, then a miss to (10, 10) on the new pinned pair; after 1.5 s one of the 3600
        // seconds is gone.
        played.drag(kFirst, {10, 10});
        played.run(1.5);
        QCOMPARE(played.game().timeLeft, 3599);
        auto first = played.game().point1;
        const int blinks = first->blinkCount;
        kittest::clickCentreOf(played.screen->helpButton());
        // Help pauses, so 5 s more change neither the time nor the blinks.
        QVERIFY(played.game().isPaused);
        played.run(5);
        QCOMPARE(played.game().timeLeft, 3599);
        QCOMPARE(first->blinkCount, blinks);
        // "好的" starts over, with score, misses and time reset and a new pair.
        QVERIFY(played.pressSlot(QStringLiteral("好的")));
        QCOMPARE(played.game().score, 0);
        QCOMPARE(played.game().misses, 0);
        QCOMPARE(played.game().timeLeft, 3600);
        QVERIFY(played.game().point1 != first);
    }

    // The screen never resumes this game, but the round's control does what it
    // says: the same pair and the same time go on, the running part of a second dropped.
    void aHeldRoundGoesOnWithItsPairWhenResumed()
    {
        Played played;
        QVERIFY(played.start());
        played.run(1.2);
        const auto pair = std::pair(played.game().point1, played.game().point2);
        // The seconds left and the pair's disappearances.
        const auto standing = [&] {
            return std::tuple(played.game().timeLeft, pair.first->blinkCount, pair.second->blinkCount);
        };
        QCOMPARE(standing(), std::tuple(3599, 1, 1));
        // Pausing the game directly holds the round while the engine keeps running, so 12 s change
        // nothing and a drag scores nothing.
        played.game().pause();
        QVERIFY(played.game().isRunning());
        played.run(12);
        QCOMPARE(standing(), std::tuple(3599, 1, 1));
        played.drag(kFirst, kSecond);
        QCOMPARE(played.game().score, 0);

        // Resuming keeps the same pair; 0.95 s later the blinks advance but the second does not,
        // and at 1.05 s it does, so the part of a second before the pause was dropped.
        played.game().resume();
        QVERIFY(!played.game().isPaused);
        QCOMPARE(std::pair(played.game().point1, played.game().point2), pair);
        played.run(0.95);
        QCOMPARE(standing(), std::tuple(3599, 2, 2));
        played.run(0.1);
        QCOMPARE(standing(), std::tuple(3598, 2, 2));
        played.drag(kFirst, kSecond);
        QCOMPARE(played.game().score, 1);
    }

    void dragsAfterTheEndCountNothing()
    {
        Played played;
        QVERIFY(played.start());
        // Brings the round to its last second.
        played.run(3599, 1.0);
        // A fresh pair, far from its tenth disappearance, for the drag held at the end.
        played.window.frame();
        played.pin();
        played.drag(kFirst, kSecond);
        QCOMPARE(played.game().score, 1);
        played.window.sound.played.clear();
        played.window.frame();
        played.pin();
        played.window.pressAt(kFirst);
        played.window.moveTo(kFirst + QPointF(40, 0));
        QVERIFY(played.game().currentLine);
        const int misses = played.game().misses;
        // The final second ends the game and drops the held line; the release that follows counts
        // nothing and plays no sound.
        played.run(1, 1.0);
        QVERIFY(played.game().isGameOver);
        QVERIFY(!played.game().currentLine);
        played.window.moveTo(kSecond);
        played.window.releaseAt(kSecond);
        QCOMPARE(played.game().score, 1);
        QCOMPARE(played.game().misses, misses);
        QVERIFY(played.window.sound.played.isEmpty());

        AlertCard* result = nullptr;
        // Waits up to the hang guard for the "训练结束" card and checks its miss label.
        QVERIFY(QTest::qWaitFor([&] { return (result = played.window.card(QStringLiteral("训练结束"))) != nullptr; },
                                kittest::kHangGuardMs));
        QVERIFY(finetest::hasLabel(result, QStringLiteral("未命中: %1").arg(misses)));
        // Its first button closes the card and resets the game to a full 3600 s.
        kittest::clickCentreOf(result->actionButtons().front());
        QVERIFY(QTest::qWaitFor([&] { return played.window.card(QStringLiteral("训练结束")) == nullptr; },
                                kittest::kHangGuardMs));
        QVERIFY(!played.game().isGameOver);
        QCOMPARE(played.game().timeLeft, 3600);
    }
};

QTEST_MAIN(TestPointPairs)
#include "test_point_pairs.moc"
