// The saucer shooting game through its real screen: mouse moves and presses
// into the game view, time moved by update(dt) and the game's manual clock.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/common_widget.h"
#include "games/kit/firework_component.h"
#include "games/visual_skills/ufo_shooting/ufo_shooting_widget.h"
#include "support/hang_guard.h"
#include "visual_skills_fixture.h"

#include <QtTest>

using ufo_shooting::Ufo;
using ufo_shooting::UfoPtr;
using ufo_shooting::UfoShootingGame;
using ufo_shooting::UfoShootingWidget;

namespace {

// Adds round start, saucer placement, aiming and burst counting to the shared Played fixture.
struct Ufos : visualskillstest::Played<UfoShootingWidget> {
    bool start()
    {
        if (!open() || !QTest::qWaitFor([this] { return window.card(kTutorial) != nullptr; }, kittest::kHangGuardMs))
            return false;
        // Short-circuits, so isPlaying is read only when the press succeeded.
        return window.press(kTutorial, QStringLiteral("开始训练")) && game().isPlaying;
    }
    // A saucer of `hp` with its top-left at `at`, standing still.
    UfoPtr saucer(int hp, pyrix::Vec2 at)
    {
        // A square saucer of side kSide with zero velocity, so it stays where placed until a test
        // moves it.
        auto ufo = std::make_shared<Ufo>(hp, at, pyrix::Vec2(Ufo::kSide, Ufo::kSide), pyrix::Vec2(0, 0));
        // Appended to the list, so this saucer comes after every one placed before it, which the
        // overlap test relies on.
        game().ufos.push_back(ufo);
        game().add(ufo);
        // A zero step mounts the saucer without advancing play time.
        step(0);
        return ufo;
    }
    // Fires at a point: the pointer goes 10 px above and left of it, and presses there.
    void fireAt(QPointF centre)
    {
        // Because the shot lands 10 px right of and below the pointer, placing the pointer at
        // centre − (10, 10) puts the shot on centre.
        hover(centre - QPointF(10, 10));
        click(centre - QPointF(10, 10));
    }
    // Counts firework bursts among the game's children.
    int bursts() const
    {
        int count = 0;
        for (int i = 0; i < game().children().size(); ++i)
            count += dynamic_cast<FireworkEffect*>(&game().children().at(i)) != nullptr;
        return count;
    }
    static inline const QString kTutorial = QStringLiteral("1. 点击击落飞碟");
};

} // namespace

// Each slot builds its own Ufos, so nothing carries between tests.
class TestUfoShooting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void livesLineAndSightBeforeAnyMove()
    {
        Ufos ufos;
        QVERIFY(ufos.open());
        // Before the start the line reads 3; the start resets it to 10.
        QCOMPARE(ufos.screen->livesLine()->text(), QStringLiteral("生命：3"));
        QVERIFY(QTest::qWaitFor([&] { return ufos.window.card(Ufos::kTutorial) != nullptr; }, kittest::kHangGuardMs));
        QVERIFY(ufos.window.press(Ufos::kTutorial, QStringLiteral("开始训练")));
        QCOMPARE(ufos.screen->livesLine()->text(), QStringLiteral("生命：10"));
        // With no move yet, the sight is at the middle of the 1280 × 720 view.
        QCOMPARE(ufos.game().crosshair->position(), pyrix::Vec2(640, 360));
    }

    // A press fires at the sight's centre, 10 px right of and below the point
    // the pointer last moved to, never at the press point.
    void shotsLandOnTheSightsCentre_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<double>("saucerX");
        QTest::addColumn<int>("hpLeft");
        // The shot box reaches 15 px left of the saucer, 75 px right of its left edge.
        QTest::newRow("pointer outside, centre inside") << QPointF(640, 360) << 660.0 << 1;
        // Box [555, 645): 650 is out, though the press point 640 is inside.
        QTest::newRow("pointer inside, centre outside") << QPointF(640, 360) << 570.0 << 2;
        // Box [650, 740): 650 on the left limit counts.
        QTest::newRow("centre on the left edge: in") << QPointF(640, 360) << 665.0 << 1;
        // Box [560, 650): 650 on the right limit does not.
        QTest::newRow("centre on the right edge: out") << QPointF(640, 360) << 575.0 << 2;
        // Centre (210, 160) against box [185, 275), with the saucer top at 130.
        QTest::newRow("elsewhere") << QPointF(200, 150) << 200.0 << 1;
    }
    void shotsLandOnTheSightsCentre()
    {
        QFETCH(QPointF, pointer);
        QFETCH(double, saucerX);
        QFETCH(int, hpLeft);
        Ufos ufos;
        QVERIFY(ufos.start());
        // The saucer's top is 20 px above the pointer, so the centre 10 px below the pointer is
        // within its height.
        const UfoPtr ufo = ufos.saucer(2, {saucerX, pointer.y() - 20});
        ufos.hover(pointer);
        QCOMPARE(ufos.game().crosshair->position(), pyrix::Vec2(pointer.x(), pointer.y()));
        ufos.click(pointer);
        QCOMPARE(ufo->hp, hpLeft);
        // Only the shot sound, as no row destroys the 2-point saucer.
        QCOMPARE(ufos.played(), QStringList{QStringLiteral("shoot")});
    }

    void onlyHoverMovesTheSight()
    {
        Ufos ufos;
        QVERIFY(ufos.start());
        ufos.hover({300, 200});
        // Moves made with the button held must not move the sight.
        ufos.press({300, 200});
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(ufos.window.window.windowHandle(), ufos.inWindow({300.0 + 20 * i, 200.0 + 10 * i}));
        QCOMPARE(ufos.game().crosshair->position(), pyrix::Vec2(300, 200));
        ufos.release({400, 250});
        // Before the start and while paused the sight stays too.
        ufos.game().pauseGame();
        ufos.hover({500, 500});
        QCOMPARE(ufos.game().crosshair->position(), pyrix::Vec2(300, 200));
    }

    void difficultySteps_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("interval");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("hpLevel");
        // The rows fit n steps of 10 s: interval 2·0.9ⁿ floored at 0.5, speed 100·1.1ⁿ capped at
        // 800, hit point level n up to 5.
        QTest::newRow("10 s") << 10.0 << 1.8 << 110.0 << 1.0;
        QTest::newRow("50 s") << 50.0 << 2 * std::pow(0.9, 5) << 100 * std::pow(1.1, 5) << 5.0;
        // 2·0.9¹⁴ ≈ 0.457 falls under the floor, so 0.5.
        QTest::newRow("140 s: the interval's floor") << 140.0 << 0.5 << 100 * std::pow(1.1, 14) << 5.0;
        // 100·1.1²² ≈ 814 is over the ceiling, so 800.
        QTest::newRow("220 s: the speed's ceiling") << 220.0 << 0.5 << 800.0 << 5.0;
    }
    void difficultySteps()
    {
        QFETCH(double, seconds);
        QFETCH(double, interval);
        QFETCH(double, speed);
        QFETCH(double, hpLevel);
        Ufos ufos;
        QVERIFY(ufos.start());
        // Just before the step, with the previous one 10 s earlier.
        ufos.game().elapsedTime = seconds - 0.001;
        ufos.game().lastDifficultyTime = seconds - 10;
        ufos.step(0.002);
        QVERIFY(qAbs(ufos.game().spawnInterval - interval) < 1e-9);
        QVERIFY(qAbs(ufos.game().ufoSpeed - speed) < 1e-9);
        QCOMPARE(ufos.game().hpLevel, hpLevel);
        // The last step time becomes the new elapsed time, not the boundary.
        QCOMPARE(ufos.game().lastDifficultyTime, seconds + 0.001);
        // Time left is the play length minus the elapsed time.
        QCOMPARE(ufos.screen->timeLeftValue(), UfoShootingGame::kPlaySeconds - seconds - 0.001);
    }

    void hitPointShares_data()
    {
        QTest::addColumn<double>("hpLevel");
        QTest::addColumn<double>("single");
        QTest::addColumn<double>("medium");
        QTest::addColumn<double>("tough");
        // Single-hit share falls by 0.125 a level, and the rest splits 3:2 between medium and
        // tough, as in 0.225 : 0.15.
        QTest::newRow("level 0") << 0.0 << 0.625 << 0.225 << 0.15;
        QTest::newRow("level 2") << 2.0 << 0.375 << 0.375 << 0.25;
        QTest::newRow("level 5: no single hits") << 5.0 << 0.0 << 0.6 << 0.4;
    }
    void hitPointShares()
    {
        QFETCH(double, hpLevel);
        QFETCH(double, single);
        QFETCH(double, medium);
        QFETCH(double, tough);
        // A fixed seed makes the 40000 draws the same on every run; no screen is needed.
        UfoShootingGame game(ScreenServices{.seed = 7}, {});
        game.hpLevel = hpLevel;
        constexpr int kDraws = 40000;
        // Six slots, so hit points 1 to 5 index directly.
        std::array<int, 6> counts{};
        for (int i = 0; i < kDraws; ++i) {
            const int hp = game.generateUfoHp();
            QVERIFY(hp >= 1 && hp <= 5);
            ++counts[hp];
        }
        QVERIFY(qAbs(counts[1] / double(kDraws) - single) < 0.01);
        QVERIFY(qAbs((counts[2] + counts[3]) / double(kDraws) - medium) < 0.01);
        QVERIFY(qAbs((counts[4] + counts[5]) / double(kDraws) - tough) < 0.01);
        // A zero share must give no single-hit draw at all, not just under 1%.
        if (single == 0)
            QCOMPARE(counts[1], 0);
    }

    void saucersSpawnOutsideTheMiddleBand()
    {
        Ufos ufos;
        QVERIFY(ufos.start());
        // The zero step applies the difficulty step from 45 s to 55 s, raising the hit point
        // level.
        ufos.game().elapsedTime = 55; // past 50 s: tough saucers only
        ufos.game().lastDifficultyTime = 45;
        ufos.step(0);
        int fromLeft = 0;
        for (int i = 0; i < 2000; ++i) {
            // spawnUfo is called directly; back() is the saucer it just added.
            ufos.game().spawnUfo();
            const UfoPtr ufo = ufos.game().ufos.back();
            const double y = ufo->position().y();
            // y must lie in [100, 620) and at least 50 px from the middle line at 360.
            QVERIFY2(y >= 100 && y < 720 - 100 && std::abs(360 - y) >= 50, qPrintable(QString::number(y)));
            QVERIFY(ufo->hp >= 2);
            // Saucers start 50 px off either side edge and fly inward at the current speed.
            const bool left = ufo->position().x() == -50;
            QVERIFY(left || ufo->position().x() == 1280 + 50);
            QCOMPARE(ufo->velocity.x(), left ? ufos.game().ufoSpeed : -ufos.game().ufoSpeed);
            fromLeft += left;
        }
        // Between 40% and 60% of 2000 start on the left, roughly even sides.
        QVERIFY(fromLeft > 800 && fromLeft < 1200);
    }

    void theFirstSaucerComesTwoSecondsAfterTheStart()
    {
        Ufos ufos;
        QVERIFY(ufos.start());
        // At 1.95 s none has come; at 2.05 s exactly one has.
        ufos.run(1.95);
        QVERIFY(ufos.game().ufos.empty());
        ufos.run(0.1);
        QCOMPARE(ufos.game().ufos.size(), std::size_t(1));
    }

    void overlappingSaucersGiveTheShotToTheOlder()
    {
        Ufos ufos;
        QVERIFY(ufos.start());
        const UfoPtr older = ufos.saucer(2, {500, 200});
        const UfoPtr newer = ufos.saucer(2, {530, 200});
        // Centre (560, 230) is inside both shot boxes, [485, 575) and [515, 605); the shot goes to
        // the saucer placed first.
        ufos.fireAt({560, 230});
        QCOMPARE(older->hp, 1);
        QCOMPARE(newer->hp, 2);
    }

    void aThreeHitSaucer()
    {
        Ufos ufos;
        QVERIFY(ufos.start());
        const UfoPtr ufo = ufos.saucer(3, {600, 150});
        ufos.fireAt({630, 180});
        ufos.fireAt({630, 180});
        QCOMPARE(ufo->hp, 1);
        // No burst while a saucer survives.
        QCOMPARE(ufos.bursts(), 0);
        QCOMPARE(ufos.played(), (QStringList{QStringLiteral("shoot"), QStringLiteral("shoot")}));
        ufos.fireAt({630, 180});
        // The zero step applies the removal that the destroying shot queued.
        ufos.step(0);
        QVERIFY(!ufo->isMounted());
        QVERIFY(ufos.game().ufos.empty());
        QCOMPARE(ufos.bursts(), 1);
        QCOMPARE(ufos.played().last(), QStringLiteral("success"));
        // One destroyed saucer scores 10.
        QCOMPARE(ufos.screen->scoreValue(), 10);
    }

    void hitPointsAreDrawnAboveTheSaucer()
    {
        Ufos ufos;
        QVERIFY(ufos.start());
        ufos.saucer(3, {600, 300});
        // Moves the sight aside so it does not cover the pixels checked.
        ufos.game().crosshair->setPosition({0, 0});
        const QImage frame = ufos.render();
        // White digits 20 px above the top edge, centred over the saucer.
        int white = 0;
        // A 20 × 20 box just above the top edge at y 300, centred on x 630.
        for (int y = 280; y < 300; ++y)
            for (int x = 620; x < 640; ++x)
                white += frame.pixel(x, y) == 0xFFFFFFFF;
        QVERIFY(white > 5);
        // The dome's upper half is blue and its lower half over the body is blue too;
        // above the dome, nothing of the saucer.
        QCOMPARE(frame.pixel(630, 320), QColor(0x21, 0x96, 0xF3).rgba());
    }

    void escapesCostTheHitPointsLeft()
    {
        Ufos ufos;
        QVERIFY(ufos.start());
        auto escaping = [&](int hp) {
            // Placed 61 px past the right edge, so the next tiny step counts it as escaped.
            const UfoPtr ufo = ufos.saucer(hp, {1280 + 61, 200});
            ufos.step(0.001);
            return ufo;
        };
        escaping(4);
        // A 4-point escape costs 4 lives: 10 − 4 = 6.
        QCOMPARE(ufos.game().lives, 6);
        QCOMPARE(ufos.screen->livesLine()->text(), QStringLiteral("生命：6"));
        QCOMPARE(ufos.played(), QStringList{QStringLiteral("failed")});
        QVERIFY(ufos.game().ufos.empty());

        // A saucer shot down on its way out costs nothing.
        const UfoPtr shot = ufos.saucer(1, {1200, 500});
        ufos.fireAt({1230, 530});
        // Moved past the edge after being destroyed.
        shot->setPosition({1400, 500});
        ufos.step(0.001);
        QCOMPARE(ufos.game().lives, 6);

        // Off the left edge too, and never below zero.
        const UfoPtr left = ufos.saucer(5, {-61, 300});
        // Two 5-point escapes cost 10, more than the 6 left, and lives stop at 0.
        const UfoPtr right = ufos.saucer(5, {1280 + 61, 400});
        ufos.step(0.001);
        QCOMPARE(ufos.game().lives, 0);
        QVERIFY(!ufos.game().isPlaying);
        QCOMPARE(ufos.screen->stateText(), QStringLiteral("训练结束！\n生命值耗尽"));
        QVERIFY(ufos.game().ufos.empty());

        // The dialog comes 200 ms later and reads the reason after an empty line.
        ufos.advance(199);
        // At 199 ms no card yet; at 200 ms the card is up.
        QVERIFY(!ufos.window.card(QStringLiteral("\n生命值耗尽")));
        ufos.advance(1);
        QVERIFY(ufos.window.card(QStringLiteral("\n生命值耗尽")));
        QVERIFY(ufos.window.press(QStringLiteral("\n生命值耗尽"), QStringLiteral("重新开始")));
        QVERIFY(ufos.game().isPlaying);
        // Restart resets lives to 10 and the score to 0.
        QCOMPARE(ufos.game().lives, 10);
        QCOMPARE(ufos.screen->scoreValue(), 0);
    }

    void theHourOfPlayEndsWithTimeUp()
    {
        Ufos ufos;
        QVERIFY(ufos.start());
        // Elapsed time lies just before the end; a 0.02 s step passes it.
        ufos.game().elapsedTime = UfoShootingGame::kPlaySeconds - 0.01;
        ufos.step(0.02);
        QVERIFY(!ufos.game().isPlaying);
        QCOMPARE(ufos.screen->stateText(), QStringLiteral("训练结束！\n时间到"));
        // Time left stops at 0 instead of going to −0.01.
        QCOMPARE(ufos.screen->timeLeftValue(), 0.0);
    }

    void theInstructionsPauseAndResume()
    {
        Ufos ufos;
        QVERIFY(ufos.start());
        const UfoPtr ufo = ufos.saucer(2, {300, 150});
        // 100 px/s to the right, so 0.5 s of play moves it 50 px.
        ufo->velocity = pyrix::Vec2(100, 0);
        kittest::clickCentreOf(ufos.screen->helpButton());
        QVERIFY(ufos.game().isPaused);
        const double before = ufos.game().elapsedTime;
        ufos.step(0.5);
        // Paused steps move nothing and add no time.
        QCOMPARE(ufo->position(), pyrix::Vec2(300, 150));
        QCOMPARE(ufos.game().elapsedTime, before);
        QVERIFY(ufos.window.card(Ufos::kTutorial));
        QVERIFY(ufos.window.press(Ufos::kTutorial, QStringLiteral("继续训练")));
        QVERIFY(!ufos.game().isPaused);
        ufos.step(0.5);
        QCOMPARE(ufo->position(), pyrix::Vec2(350, 150));

        kittest::clickCentreOf(ufos.screen->helpButton());
        QVERIFY(ufos.window.press(Ufos::kTutorial, QStringLiteral("重新开始")));
        ufos.step(0);
        // Restart from the card clears every saucer, unmounts it and resets lives.
        QVERIFY(ufos.game().ufos.empty());
        QVERIFY(!ufo->isMounted());
        QCOMPARE(ufos.game().lives, 10);
        QVERIFY(ufos.game().isPlaying && !ufos.game().isPaused);
    }

    void theEndDialogWaitsForTheScreenToBeShown()
    {
        Ufos ufos;
        QVERIFY(ufos.start());
        ufos.game().lives = 1;
        // One life left and an escaping 1-point saucer end the round at once.
        ufos.saucer(1, {-61, 200});
        ufos.step(0.001);
        QVERIFY(!ufos.game().isPlaying);
        // Another page over the screen within the 200 ms: no dialog then.
        ufos.window.navigator->push(new QWidget);
        QTRY_VERIFY_WITH_TIMEOUT(!ufos.screen->isVisible(), kittest::kHangGuardMs);
        ufos.advance(300);
        // Past 200 ms, but with the screen hidden, no end card appears.
        QVERIFY(!ufos.window.card(QStringLiteral("\n生命值耗尽")));
    }
};

// Generates main for this test object.
QTEST_MAIN(TestUfoShooting)
#include "test_ufo_shooting.moc"
