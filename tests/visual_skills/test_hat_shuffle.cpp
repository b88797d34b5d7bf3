// The hat shuffle played through its screen: real clicks into the game view,
// 60 frames a second given by the test, the game's delays on a clock the test
// moves along with the frames.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/common_widget.h"
#include "games/visual_skills/hat_shuffle/components/hat_component.h"
#include "games/visual_skills/hat_shuffle/hat_shuffle_widget.h"
#include "support/hang_guard.h"
#include "visual_skills_fixture.h"

#include <cmath>

using namespace hat_shuffle;

namespace {

// Card title used to find and press the instructions dialog.
const QString kTutorial = QStringLiteral("1. 记住小球在哪个帽子下面");
// Card title of the end-of-game dialog, looked up after a wrong answer.
const QString kGameOver = QStringLiteral("训练结束");

// The window and the screen, with time moved only by the test: each frame is
// 1/60 s of update and the same time on the game's delays.
struct Played : visualskillstest::Played<HatShuffleWidget> {
    // Game time the test has played, in fractional milliseconds; it only grows through play().
    double clockMs = 0;
    // Whole milliseconds already handed to advance(), so each step passes only the rounded
    // difference and the delay clock never drifts from clockMs.
    int advancedMs = 0;

    bool open()
    {
        // Opening counts only once the instructions card is up, so each test starts from that
        // dialog; it fails if the card doesn't appear within the hang guard.
        return visualskillstest::Played<HatShuffleWidget>::open() &&
               QTest::qWaitFor([this] { return window.card(kTutorial) != nullptr; }, kittest::kHangGuardMs);
    }
    void play(double ms)
    {
        const double until = clockMs + ms;
        // The 1e-9 slack keeps rounding error in the summed 16.667 ms steps from adding a stray
        // final frame of almost no length.
        while (clockMs + 1e-9 < until) {
            // Full 1/60 s steps, with a shorter last one: play(20) takes 16.667 ms, then 3.333 ms.
            // The update below still gets 1/60 s each time, so that call runs two whole frames.
            clockMs += std::min(1000.0 / 60, until - clockMs);
            // The running total is rounded, not each step: three frames reach 16.667, 33.333 and
            // 50, giving advances of 17, 16 and 17, which is 50 ms in all.
            const int now = int(std::lround(clockMs));
            advance(now - advancedMs);
            advancedMs = now;
            window.frame(1.0 / 60);
        }
    }
    // Indexes hats by list position, which follows screen order after each swap.
    HatComponent& hat(int index) const { return *game().hats.at(size_t(index)); }
    HatComponent& ballHat() const { return hat(game().ballPosition); }
    void clickHat(int index)
    {
        const HatComponent& h = hat(index);
        // Adding half the size to the position clicks the hat's middle, in canvas coordinates.
        window.clickCanvas(QPointF(h.position().x() + h.size().x() / 2, h.position().y() + h.size().y() / 2));
    }
    bool helpEnabled() const { return screen->helpButton()->isEnabled(); }
    QString message() const { return screen->messageText()->text(); }
};

} // namespace

class TestHatShuffle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSwapArcsAboveAndBelowTheRowAndLandsIn15Frames()
    {
        Played played;
        QVERIFY(played.open());
        HatShuffleGame& game = played.game();
        QCOMPARE(game.hats.size(), size_t(3));
        const pyrix::Vec2 left(played.hat(0).position().x(), played.hat(0).position().y());
        const pyrix::Vec2 right(played.hat(2).position().x(), played.hat(2).position().y());
        auto movingRight = game.hats[0];
        auto movingLeft = game.hats[2];
        game.swapHats(0, 2, {});
        // The list keeps screen order at once.
        QCOMPARE(game.hats[0], movingLeft);
        QCOMPARE(game.hats[2], movingRight);
        // Screen y grows downward, so the smallest y seen is the top of the rightward hat's arc
        // and the largest is the bottom of the leftward one.
        double highest = left.y(), lowest = left.y();
        for (int frame = 1; frame <= 15; ++frame) {
            // Both hats must still be moving before each of the 15 frames and both stopped after
            // the last, which pins the swap to exactly 15 frames, a quarter second at 60 fps.
            QVERIFY2(movingRight->isMoving && movingLeft->isMoving, qPrintable(QString::number(frame)));
            played.window.frame(1.0 / 60);
            highest = std::min(highest, movingRight->position().y());
            lowest = std::max(lowest, movingLeft->position().y());
        }
        QVERIFY(!movingRight->isMoving && !movingLeft->isMoving);
        // Half the gap between the outer hats is the radius of a half-circle path; each arc must
        // reach more than 90% of it above and below the row.
        const double radius = (right.x() - left.x()) / 2;
        QVERIFY(left.y() - highest > 0.9 * radius);
        QVERIFY(lowest - left.y() > 0.9 * radius);
        QVERIFY(movingRight->position().distanceTo(right) < 1e-6);
        QVERIFY(movingLeft->position().distanceTo(left) < 1e-6);
    }

    void swapsAndHatsFollowTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("hats");
        QTest::addColumn<int>("swaps");
        QTest::newRow("1") << 1 << 3 << 5;
        QTest::newRow("4") << 4 << 3 << 8;
        QTest::newRow("5") << 5 << 4 << 9;
        QTest::newRow("6") << 6 << 4 << 10;
        QTest::newRow("10") << 10 << 5 << 10;
        QTest::newRow("15") << 15 << 6 << 10;
        QTest::newRow("21") << 21 << 6 << 10;
    }
    void swapsAndHatsFollowTheLevel()
    {
        QFETCH(int, level);
        QFETCH(int, hats);
        QFETCH(int, swaps);
        Played played;
        QVERIFY(played.open());
        QVERIFY(played.window.press(kTutorial, QStringLiteral("开始训练")));
        HatShuffleGame& game = played.game();
        // Steps level by level to the wanted one; cancelling pending delays first keeps the
        // previous round's timers from firing into the next.
        for (int next = 2; next <= level; ++next) {
            game.timers().cancelAll();
            game.level = next;
            game.startNewRound();
        }
        QCOMPARE(int(game.hats.size()), hats);
        QCOMPARE(played.message(), QStringLiteral("记住小球的位置"));
        // The row: sides of W × (0.25 − 0.02 n), gaps of 0.05 W, centred.
        const double side = 1280 * (0.25 - 0.02 * hats);
        QCOMPARE(played.hat(0).size().x(), side);
        const double row = hats * side + (hats - 1) * 0.05 * 1280;
        QVERIFY(std::abs(played.hat(0).position().x() - (1280 - row) / 2) < 1e-9);
        QCOMPARE(played.hat(0).position().y(), 360.0);

        QVERIFY(!played.helpEnabled());
        played.play(HatShuffleGame::kMemoriseMs);
        QVERIFY(game.isShuffling);
        QCOMPARE(played.message(), QStringLiteral("注意帽子的移动"));
        QVERIFY(!played.helpEnabled());
        // A shuffle takes one second per swap: at level 1, with five swaps, it is still running
        // 4980 ms after memorising ends and over by 5020 ms.
        played.play(swaps * 1000 - 20);
        QVERIFY(game.isShuffling);
        played.play(40);
        QVERIFY(!game.isShuffling && game.canSelect);
        QCOMPARE(int(game.swapLog().size()), swaps);
        QCOMPARE(played.message(), QStringLiteral("找出小球的位置"));
        QVERIFY(played.helpEnabled());
        for (const auto& [first, second] : game.swapLog())
            QVERIFY(first != second && first >= 0 && second < hats);
        // The ball went with its hat: exactly one hat holds it, the one at ballPosition.
        int holders = 0;
        for (const auto& hat : game.hats)
            holders += hat->hasBall ? 1 : 0;
        QCOMPARE(holders, 1);
        QVERIFY(played.ballHat().hasBall);
    }

    void aRightAnswerBringsTheNextLevel()
    {
        Played played;
        QVERIFY(played.open());
        QVERIFY(played.window.press(kTutorial, QStringLiteral("开始训练")));
        HatShuffleGame& game = played.game();
        // 4000 ms, then level 1's five one-second swaps, then a 20 ms margin, which leaves the
        // game accepting answers.
        played.play(4000 + 5000 + 20);
        QVERIFY(game.canSelect);
        const int children = game.children().size();
        played.clickHat(game.ballPosition);
        QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("success")});
        QCOMPARE(played.screen->score(), 10);
        QCOMPARE(played.message(), QStringLiteral("答对了！准备下一关"));
        QVERIFY(played.ballHat().isShowingBall);
        played.play(20);
        QCOMPARE(game.children().size(), children + 1);
        // A second tap is no answer.
        played.clickHat(game.ballPosition);
        QCOMPARE(played.window.sound.played.size(), 1);
        played.play(3000);
        QCOMPARE(game.level, 2);
        QCOMPARE(played.screen->levelText()->text(), QStringLiteral("关卡\n2"));
        QCOMPARE(played.message(), QStringLiteral("记住小球的位置"));
    }

    void aWrongAnswerEndsOnItsTimeline()
    {
        Played played;
        QVERIFY(played.open());
        QVERIFY(played.window.press(kTutorial, QStringLiteral("开始训练")));
        HatShuffleGame& game = played.game();
        played.play(4000 + 5000 + 20);
        QVERIFY(game.canSelect);
        const int wrong = (game.ballPosition + 1) % 3;
        HatComponent& tapped = played.hat(wrong);
        HatComponent& ball = played.ballHat();
        played.clickHat(wrong);
        QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("failed")});
        QCOMPARE(played.message(), QStringLiteral("答错了！"));
        QVERIFY(tapped.isShowingBall && !ball.isShowingBall);
        // A 6 ms step first; the 100 ms that follow bring the time since the click to 106 ms,
        // which the 800 − 106 − 10 below subtracts.
        played.play(6);
        // The lift runs at twice its rate: raised in 0.1 s.
        played.play(100);
        QCOMPARE(tapped.lift, HatComponent::kRaised);
        // Until 10 ms before the 800 ms mark after the click, the ball's own hat is not showing
        // it; 10 ms later it is.
        played.play(800 - 106 - 10);
        QVERIFY(!ball.isShowingBall);
        played.play(10);
        QVERIFY(ball.isShowingBall);
        QCOMPARE(played.message(), QStringLiteral("正确位置在这里"));
        // 1790 ms after the click the game is still playing; at 1800 ms it ends and the card
        // appears.
        played.play(990);
        QVERIFY(!played.window.card(kGameOver));
        QVERIFY(game.isPlaying);
        played.play(10);
        QVERIFY(!game.isPlaying);
        QVERIFY(played.window.card(kGameOver));
        QCOMPARE(played.message(), QStringLiteral("训练结束"));
        QVERIFY(played.helpEnabled());
        // A second later every hat comes down.
        played.play(1000);
        for (const auto& hat : game.hats)
            QVERIFY(!hat->isShowingBall && hat->targetLift == HatComponent::kDown);
    }

    void aNewGameSoonAfterTheEndKeepsItsBallShown()
    {
        Played played;
        QVERIFY(played.open());
        QVERIFY(played.window.press(kTutorial, QStringLiteral("开始训练")));
        HatShuffleGame& game = played.game();
        played.play(4000 + 5000 + 20);
        played.clickHat((game.ballPosition + 1) % 3);
        played.play(1800);
        QVERIFY(played.window.card(kGameOver));
        // Restarting 500 ms after the end, halfway to the old game's lowering, which comes one
        // second after the end.
        played.play(500);
        QVERIFY(played.window.press(kGameOver, QStringLiteral("再来一局")));
        // The restart runs as a task of its own, after the dialog has closed.
        QVERIFY(!played.window.card(kGameOver));
        QCoreApplication::processEvents();
        QVERIFY(game.isPlaying);
        QCOMPARE(game.level, 1);
        QCOMPARE(game.hats.size(), size_t(3));
        HatComponent& ball = played.ballHat();
        QVERIFY(ball.isShowingBall);
        // The old game would have lowered every hat 500 ms into this one.
        played.play(1990);
        QVERIFY(ball.isShowingBall);
        QCOMPARE(ball.lift, HatComponent::kRaised);
        played.play(20);
        QVERIFY(!ball.isShowingBall);
        played.play(200);
        QCOMPARE(ball.lift, HatComponent::kDown);
    }

    void theRaisedHatShowsTheBall()
    {
        Played played;
        QVERIFY(played.open());
        QVERIFY(played.window.press(kTutorial, QStringLiteral("开始训练")));
        HatComponent& hat = played.ballHat();
        // Inside the hat's picture: the horizontal middle, 70% of the way down, where the ball is
        // drawn while the hat is raised.
        const QPoint ball(int(hat.size().x() / 2), int(0.7 * hat.size().y()));
        const auto isBallRed = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 110 && qBlue(p) < 100; };
        played.play(200);
        visualskillstest::renderGame(played.game());
        QVERIFY(isBallRed(hat.picture().pixel(ball)));
        played.play(2000);
        QCOMPARE(hat.lift, HatComponent::kDown);
        visualskillstest::renderGame(played.game());
        // Down, the brim covers the ball's place.
        const QRgb brim = hat.picture().pixel(ball + QPoint(0, int(0.03 * hat.size().y())));
        QVERIFY(!isBallRed(brim));
        QCOMPARE(qAlpha(brim), 255);
        QVERIFY2(qRed(brim) < 0x60 && qGreen(brim) < 0x60 && qBlue(brim) < 0x60, qPrintable(QString::number(brim, 16)));
    }

    void closingThePageMidShuffleLeavesNothingRunning()
    {
        // On the event loop's own timers this time.
        visualskillstest::Played<HatShuffleWidget> played;
        // Real timers here, so closing the page must stop the game's own pending delays, not only
        // the test's clock.
        QVERIFY(played.open({.timers = visualskillstest::GameTimersClock::eventLoop}));
        auto& window = played.window;
        HatShuffleWidget* screen = played.screen.data();
        HatShuffleGame& game = screen->game();
        game.start();
        game.startShuffling();
        window.frames(5);
        QVERIFY(game.isShuffling);
        QVERIFY(game.timers().pending() > 0);
        QPointer<HatShuffleWidget> closed(screen);
        window.navigator->closeRouteOf(screen);
        // One event-loop pass lets the close take effect; deleting through the QPointer then does
        // nothing if the widget is already gone, since deleting null is a no-op.
        QTest::qWait(0);
        delete closed.data();
        // The swap and the hat's lowering would land now.
        QTest::qWait(2200);
        // No sound in 2.2 s means nothing the game scheduled ran after its screen was removed.
        QVERIFY(window.sound.played.isEmpty());
    }
};

QTEST_MAIN(TestHatShuffle)
#include "test_hat_shuffle.moc"
