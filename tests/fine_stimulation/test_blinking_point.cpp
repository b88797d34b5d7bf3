// The blinking-point game through its real screen: real clicks into the game
// view, engine time moved frame by frame.

#define QTEST_QPA_MOUSE_HANDLING

#include "fine_stimulation_fixture.h"
#include "games/fine_stimulation/game1/game1_widget.h"
#include "games/kit/firework_component.h"
#include "support/hang_guard.h"

#include <QtTest>

using game1::Game1;
using game1::Game1Widget;
using game1::TargetPoint;

namespace {

// Adds helpers on top of the shared fixture that reach the game's current point. Each test builds
// its own Played, so no state carries over from one test to the next.
struct Played : finetest::Played<Game1Widget> {
    // Opens the screen, starts from its first card and lets the first point load.
    bool start()
    {
        if (!finetest::Played<Game1Widget>::start())
            return false;
        // One frame has to run before the checks below can hold, because a point joins the game
        // only on a frame. start succeeds only if, after that frame, the game is playing and its
        // point reports loaded.
        window.frame();
        return game().isPlaying && game().currentTarget->isLoaded();
    }
    // Dereferences currentTarget with no check. The game swaps this pointer on a hit, or when a
    // point disappears for the fifth time. A reference taken earlier can therefore name a point
    // that has been replaced.
    TargetPoint& point() const { return *game().currentTarget; }
    // Puts the current point on whole pixels, so a click lies at an exact distance.
    QPointF pinPoint(QPointF at = {400, 300})
    {
        // Putting the point on whole pixels makes the offsets in the tap test exact. With the
        // point at (400, 300), a click at (415, 315) lies sqrt(15² + 15²) ≈ 21.2 px away.
        point().setPosition(pyrix::Vec2(at.x(), at.y()));
        return at;
    }
    int fireworks() const
    {
        // Counts the game's children that are firework effects. In the tap test a hit adds exactly
        // one of them once a frame has run; a miss adds none.
        int found = 0;
        for (int i = 0; i < game().children().size(); ++i)
            found += dynamic_cast<FireworkEffect*>(&game().children().at(i)) != nullptr;
        return found;
    }
    // Goes through a real click on the help button rather than calling the screen's handler, so
    // the button must lie within reach in the window.
    void openHelp() { kittest::clickCentreOf(screen->helpButton()); }
};

} // namespace

// Each slot opens a fresh window. run moves engine time forward by the given number of seconds;
// the test clock starts at 3600 and counts down by one each second.
class TestBlinkingPoint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void beforeTheStartADemoPointStaysLitInTheMiddle()
    {
        Played played;
        QVERIFY(played.open());
        // Before the start, the slot card offers only one button and the game holds a demo point.
        QCOMPARE(played.window.slotButtons(), QStringList{QStringLiteral("开始训练")});
        QVERIFY(played.point().isDemo);
        // (640, 360) is the centre of the 1280 × 720 canvas that the bounds check in the tap test
        // also uses.
        QCOMPARE(played.point().position(), pyrix::Vec2(640, 360));
        // Six seconds pass and the demo point stays lit with no blink counted. A live point, by
        // contrast, has counted one blink after 0.6 s, as the dark-phase test shows.
        played.run(6);
        QVERIFY(played.point().visible);
        QCOMPARE(played.point().blinkCount, 0);
        // The card lies over the game: a click on the point changes nothing.
        played.window.clickCanvas({640, 360});
        // Neither a miss nor a sound follows, because the card takes the click.
        QCOMPARE(played.game().misses, 0);
        QVERIFY(played.window.sound.played.isEmpty());
    }

    // The hit boundary is inclusive at 20 px: 20 right and 20 up both hit, while 21 left misses.
    // (15, 15) lies about 21.2 px from the centre, so it misses even though each axis is within
    // 20. The distance is therefore measured as a radius, not per axis.
    void aTapWithinTwentyPixelsHits_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("hit");
        QTest::newRow("centre") << QPointF(0, 0) << true;
        QTest::newRow("20 px right") << QPointF(20, 0) << true;
        QTest::newRow("20 px up") << QPointF(0, -20) << true;
        QTest::newRow("21 px left") << QPointF(-21, 0) << false;
        QTest::newRow("diagonal 21.2 px") << QPointF(15, 15) << false;
    }
    void aTapWithinTwentyPixelsHits()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, hit);
        Played played;
        QVERIFY(played.start());
        const QPointF centre = played.pinPoint();
        // Kept so the test can check that a hit replaces the point and a miss keeps it.
        auto before = played.game().currentTarget;
        played.window.clickCanvas(centre + offset);
        // One click scores or misses exactly once and plays exactly one sound.
        QCOMPARE(played.game().score, hit ? 1 : 0);
        QCOMPARE(played.game().misses, hit ? 0 : 1);
        QCOMPARE(played.window.sound.played, QStringList{hit ? QStringLiteral("success") : QStringLiteral("failed")});
        QCOMPARE(played.game().currentTarget != before, hit);
        // The old point leaves the game only on the next frame, which is why this frame comes
        // before the isMounted check.
        played.window.frame();
        QCOMPARE(before->isMounted(), !hit);
        QCOMPARE(played.fireworks(), hit ? 1 : 0);
        if (hit) {
            // The new point lies in the central 70 % of the canvas.
            const pyrix::Vec2 next = played.game().currentTarget->position();
            // The bounds work out as 192 ≤ x < 1088 and 108 ≤ y < 612.
            QVERIFY(next.x() >= 0.15 * 1280 && next.x() < 0.85 * 1280);
            QVERIFY(next.y() >= 0.15 * 720 && next.y() < 0.85 * 720);
        }
    }

    void aPointInItsDarkPhaseStillCounts()
    {
        Played played;
        QVERIFY(played.start());
        const QPointF centre = played.pinPoint();
        // 0.6 s after the start the point is dark and has counted one blink, yet a click at its
        // centre still scores.
        played.run(0.6);
        QVERIFY(!played.point().visible);
        QCOMPARE(played.point().blinkCount, 1);
        played.window.clickCanvas(centre);
        QCOMPARE(played.game().score, 1);
    }

    void aPointLeftAloneGoesSilentlyAtItsFifthDisappearance()
    {
        Played played;
        QVERIFY(played.start());
        auto first = played.game().currentTarget;
        // The fifth disappearance falls between 4.4 s and 4.6 s. Until then the point is the same
        // one, with four blinks and no miss.
        played.run(4.4);
        QCOMPARE(played.game().currentTarget, first);
        QCOMPARE(first->blinkCount, 4);
        QCOMPARE(played.game().misses, 0);
        played.run(0.2);
        QVERIFY(played.game().currentTarget != first);
        QCOMPARE(played.game().misses, 1);
        // Once that fifth disappearance passes, a point left alone counts as one miss and plays no
        // sound.
        QVERIFY(played.window.sound.played.isEmpty());
        // The swap takes effect in the tree only on the following frame.
        played.window.frame();
        QVERIFY(!first->isMounted());
        QVERIFY(played.game().currentTarget->isMounted());
    }

    void theInstructionsPauseAndTheirButtonsResumeOrRestart_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("continue") << QStringLiteral("继续训练");
        QTest::newRow("restart") << QStringLiteral("重新开始");
    }
    void theInstructionsPauseAndTheirButtonsResumeOrRestart()
    {
        QFETCH(QString, button);
        Played played;
        QVERIFY(played.start());
        const QPointF centre = played.pinPoint();
        // A click 100 px to the right of the point is a miss, so misses is already 1 before the
        // pause.
        played.window.clickCanvas(centre + QPointF(100, 0));
        // After 1.2 s the clock has ticked once, from 3600 to 3599, and the point has blinked
        // once. The leftover 0.2 s is the fifth of a second that is dropped on resume.
        played.run(1.2);
        auto point = played.game().currentTarget;
        QCOMPARE(played.game().timeLeft, 3599);
        QCOMPARE(point->blinkCount, 1);

        played.openHelp();
        QVERIFY(played.game().isPaused);
        QCOMPARE(played.window.slotButtons(), (QStringList{QStringLiteral("重新开始"), QStringLiteral("继续训练")}));
        // While paused, six seconds move neither the clock nor the blinks, the point stays, and a
        // click on it does not score.
        played.run(6);
        QCOMPARE(played.game().timeLeft, 3599);
        QCOMPARE(point->blinkCount, 1);
        QCOMPARE(played.game().currentTarget, point);
        played.window.clickCanvas(centre);
        QCOMPARE(played.game().score, 0);

        QVERIFY(played.pressSlot(button));
        QVERIFY(!played.game().isPaused);
        if (button == QStringLiteral("继续训练")) {
            QCOMPARE(played.game().currentTarget, point);
            QCOMPARE(played.game().misses, 1);
            QCOMPARE(played.game().timeLeft, 3599);
            // The fifth of a second that had run before the pause is dropped.
            played.run(0.95);
            // After the resume, 0.95 s leaves the clock at 3599 and a total of 1.05 s brings it to
            // 3598. The next tick therefore waits a full second from the resume.
            QCOMPARE(played.game().timeLeft, 3599);
            played.run(0.1);
            QCOMPARE(played.game().timeLeft, 3598);
            QCOMPARE(point->blinkCount, 2);
        } else {
            // On a restart, the old point leaves on the next frame; misses and the clock reset and
            // the new point has no blinks.
            played.window.frame();
            QVERIFY(played.game().currentTarget != point);
            QVERIFY(!point->isMounted());
            QCOMPARE(played.game().misses, 0);
            QCOMPARE(played.game().timeLeft, 3600);
            QCOMPARE(played.game().currentTarget->blinkCount, 0);
        }
    }

    void pausingAPointBeforeItIsInTheTreeOrLoadedTouchesNoTimer()
    {
        Played played;
        QVERIFY(played.open());
        QVERIFY(played.pressSlot(QStringLiteral("开始训练")));
        // No frame yet: the point waits to join the game.
        QVERIFY(!played.point().isMounted());
        played.openHelp();
        QVERIFY(played.pressSlot(QStringLiteral("继续训练")));
        auto point = played.game().currentTarget;
        played.run(4.6);
        QVERIFY(played.game().currentTarget != point);
        QCOMPARE(played.game().misses, 1);

        // A point that never loaded has no blink timer to stop or to restart.
        TargetPoint loose(pyrix::Vec2(10, 10));
        // pause, resume and removeFromParent on a point that never loaded leave it with no timer
        // and not paused.
        loose.pause();
        loose.resume();
        loose.removeFromParent();
        QVERIFY(!loose.blinkTimer);
        QVERIFY(!loose.isPaused);
    }

    void anHourOfTicksEndsTheGameWithItsResult()
    {
        Played played;
        QVERIFY(played.start());
        // 3599 one-second steps leave one second on the clock; the next step ends the game.
        played.run(3599, 1.0);
        QCOMPARE(played.game().timeLeft, 1);
        QVERIFY(!played.game().isGameOver);
        played.run(1, 1.0);
        QVERIFY(played.game().isGameOver);
        const int misses = played.game().misses;
        // No click is made, so every point that expires is a miss and the count must be positive.
        QVERIFY(misses > 0);
        AlertCard* result = nullptr;
        // The card can appear after the game-over flag is set, so the test waits for it within the
        // hang guard.
        QVERIFY(QTest::qWaitFor([&] { return (result = played.window.card(QStringLiteral("训练结束"))) != nullptr; },
                                kittest::kHangGuardMs));
        QVERIFY(finetest::hasLabel(result, QStringLiteral("得分: 0")));
        QVERIFY(finetest::hasLabel(result, QStringLiteral("未命中: %1").arg(misses)));

        // Neither the barrier nor the back key closes it, and the game takes no taps.
        kittest::clickWindowAt(&played.window.window, {5, 5});
        QTest::keyClick(played.window.window.windowHandle(), Qt::Key_Escape);
        // The short wait lets the click and the key be handled before the test checks that the
        // same card object is still shown.
        QTest::qWait(50);
        QCOMPARE(played.window.card(QStringLiteral("训练结束")), result);
        // Ten more seconds add no misses, since the ended game takes no further ticks while the
        // card is up.
        played.run(10, 1.0);
        QCOMPARE(played.game().misses, misses);

        // The card's single action button starts again. Once the card is gone, score, misses and
        // the clock are back at 0, 0 and 3600.
        QCOMPARE(result->actionButtons().size(), size_t(1));
        kittest::clickCentreOf(result->actionButtons().front());
        QVERIFY(QTest::qWaitFor([&] { return played.window.card(QStringLiteral("训练结束")) == nullptr; },
                                kittest::kHangGuardMs));
        QVERIFY(!played.game().isGameOver);
        QCOMPARE(played.game().score, 0);
        QCOMPARE(played.game().misses, 0);
        QCOMPARE(played.game().timeLeft, 3600);
        // The new point is mounted only after a frame has run.
        played.window.frame();
        QVERIFY(played.game().currentTarget->isMounted());
    }
};

QTEST_MAIN(TestBlinkingPoint)
#include "test_blinking_point.moc"
