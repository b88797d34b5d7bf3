// The pipe tracing game: the paths of the four levels over many random walks,
// the pipe's pixels, and the ball dragged by real mouse events into the real
// game view, with the window's clock, which the test moves.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/common_widget.h"
#include "games/visual_skills/hand_eye/pipe/components/pipe_generator.h"
#include "games/visual_skills/hand_eye/pipe/pipe_widget.h"
#include "support/hang_guard.h"
#include "visual_skills_fixture.h"

#include <QPainter>
#include <QtTest>
#include <set>

using hand_eye::pipe::Pipe;
using hand_eye::pipe::PipeGame;
using hand_eye::pipe::PipeGenerator;
using hand_eye::pipe::PipeSegment;
using hand_eye::pipe::PipeWidget;
using pyrix::Vec2;

namespace {

const QString kTutorialTitle = QStringLiteral("训练说明");

// The fixture adds three things to the shared PipeWidget fixture: a game started past its tutorial
// card, a hand-laid pipe, and mouse drags timed on the test's clock. Each test builds its own, so
// no state carries from one test to the next.
struct Played : visualskillstest::Played<PipeWidget> {
    // Opens the screen, waits for a slot card, and checks that its title is kTutorialTitle before
    // pressing its "好的" button. It then waits for the card to close and for the game to report
    // isPlaying. It returns false at the first step that fails, so callers wrap it in QVERIFY.
    bool start()
    {
        if (!open() || !QTest::qWaitFor([this] { return window.slotCard() != nullptr; }, kittest::kHangGuardMs))
            return false;
        if (window.slotCard()->title() != kTutorialTitle || !window.pressSlot(QStringLiteral("好的")))
            return false;
        return QTest::qWaitFor([this] { return !window.slotCard(); }, kittest::kHangGuardMs) && game().isPlaying;
    }
    // The ball's position as a QPointF, so it can be compared with the pointer points drag() works
    // in and offset by them.
    QPointF ball() const { return {game().ball->position().x(), game().ball->position().y()}; }
    // The pipe made of these points, ball at the start of the first piece plus 30.
    void layPipe(std::vector<Vec2> points)
    {
        // Consecutive points are joined pairwise, so n points give n - 1 segments. Callers pass at
        // least two points, since front() and back() are read below.
        std::vector<PipeSegment> segments;
        for (size_t i = 1; i < points.size(); ++i)
            segments.push_back({points[i - 1], points[i]});
        // The segments are replaced first, then the start, the end and the ball are set from them.
        // The ball is put directly on the new start so that no drag is needed to reach it.
        game().pipe->setSegments(segments);
        game().startPosition = points.front() + Vec2(30, 0);
        game().endPosition = points.back();
        game().ball->setPosition(game().startPosition);
    }
    // Grabs the ball at `grab` and moves the pointer by `steps`, `ms` apart.
    void drag(QPointF grab, const std::vector<QPointF>& steps, int ms = 16)
    {
        // Each move follows advance(ms), so the game sees real time pass between pointer events.
        // Steps are relative and pile up in `at`: two steps of (5, 0) from grab g end and release
        // at g + (10, 0).
        window.pressAt(grab);
        QPointF at = grab;
        for (const QPointF& step : steps) {
            advance(ms);
            at += step;
            window.moveTo(at);
        }
        window.releaseAt(at);
    }
};

// Counts the steps that keep x unchanged. For (0,0) → (0,10) → (5,10) the count is 1.
int verticalSteps(const std::vector<Vec2>& points)
{
    int count = 0;
    for (size_t i = 1; i < points.size(); ++i)
        count += points[i].x() == points[i - 1].x();
    return count;
}

} // namespace

class TestPipe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // For each level, the inclusive range of vertical steps a generated path must contain. At
    // level 4 the range is the single value 4.
    void paths_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("most");
        QTest::newRow("level 1") << 1 << 1 << 2;
        QTest::newRow("level 2") << 2 << 2 << 3;
        QTest::newRow("level 3") << 3 << 3 << 4;
        QTest::newRow("level 4") << 4 << 4 << 4;
    }
    void paths()
    {
        QFETCH(int, level);
        QFETCH(int, fewest);
        QFETCH(int, most);
        std::set<int> seen;
        // A fixed seed makes the 400 rounds repeat identically on every run. All generators share
        // the engine, so each round still draws a different path.
        std::mt19937 random(1);
        for (int round = 0; round < 400; ++round) {
            PipeGenerator generator(level, 720, 1280, random);
            const std::vector<Vec2> points = generator.generatePath();
            // Every path must come out on the generator's first attempt, with no retries.
            QCOMPARE(generator.attempts(), 1);
            const int vertical = verticalSteps(points);
            QVERIFY2(vertical >= fewest && vertical <= most, qPrintable(QString::number(vertical)));
            seen.insert(vertical);
            // The path must begin at the grid points pointAt(0, 3) and pointAt(1, 3), and its last
            // point must share its x with pointAt(7, 0).
            QCOMPARE(points.front(), generator.pointAt(0, 3));
            QCOMPARE(points[1], generator.pointAt(1, 3));
            QCOMPARE(points.back().x(), generator.pointAt(7, 0).x());
            for (size_t i = 1; i < points.size(); ++i) {
                // This is the step's row counted from pointAt(0, 0) in units of rowSpacing. A
                // point three spacings below that origin gives 3, and every point must lie in rows
                // 2 to 4.
                const double row = (points[i].y() - generator.pointAt(0, 0).y()) / PipeGenerator::rowSpacing;
                QVERIFY2(row >= 2 && row <= 4, qPrintable(QString::number(row)));
                // One column right on the same row, or one row up or down in the same column.
                const Vec2 step = points[i] - points[i - 1];
                QVERIFY(step.x() == 0 ? std::abs(step.y()) == PipeGenerator::rowSpacing : step.y() == 0 && step.x() > 0);
            }
        }
        // Every count in the range must actually occur. For level 2 (range 2..3), the 400 rounds
        // must produce both 2 and 3 vertical steps.
        QCOMPARE(int(seen.size()), most - fewest + 1);
    }

    void thePipeHasFlatEndsAndRoundBends()
    {
        // The width is 60, so the pipe reaches 30 px on either side of its centre line. The L runs
        // right along y = 100, then down along x = 200.
        Pipe pipe(60);
        pipe.setSegments({{Vec2(100, 100), Vec2(200, 100)}, {Vec2(200, 100), Vec2(200, 180)}});
        QImage picture(400, 300, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        pipe.render(painter);
        painter.end();
        // A pixel counts only when it equals Pipe::kColor exactly, so antialiased edge pixels read
        // as not blue.
        const auto blue = [&](int x, int y) { return picture.pixel(x, y) == Pipe::kColor.rgba(); };
        QVERIFY(blue(101, 100));
        QVERIFY(!blue(98, 100));  // a square cap would reach x = 70
        QVERIFY(!blue(200, 195)); // nor past the lower end
        QVERIFY(blue(200, 178));
        QVERIFY(blue(220, 85));   // the joint's disc rounds the bend
        QVERIFY(!blue(225, 77));  // outside the disc: no square corner
        // Half of 60 above the centre line y = 100 gives an edge at y = 70, so y = 71 is inside
        // and y = 68 is outside.
        QVERIFY(blue(150, 71) && !blue(150, 68));
    }

    void theInsideTest()
    {
        Pipe pipe(60); // allowed distance (30 - 15) × 0.9 = 13.5
        pipe.setSegments({{Vec2(100, 100), Vec2(200, 100)}, {Vec2(200, 100), Vec2(200, 180)}});
        // 113.5 is exactly 13.5 from the centre line, so a point on the limit still counts as
        // inside. 113.6 is just beyond it.
        QVERIFY(pipe.isPointInPipe(Vec2(150, 113.5)));
        QVERIFY(!pipe.isPointInPipe(Vec2(150, 113.6)));
        QVERIFY(pipe.isPointInPipe(Vec2(209, 91))); // near the joint
        // 14 px before the first piece's flat start, one more than the 13.5 allowed.
        QVERIFY(!pipe.isPointInPipe(Vec2(86, 100)));
        pipe.setStrokeWidth(30); // no room beside the ball
        // Even a point on the centre line itself is rejected at this width.
        QVERIFY(!pipe.isPointInPipe(Vec2(150, 100)));
    }

    void theGrab_data()
    {
        // The distance is measured along x from the ball's centre. Between 22 and 23 px the grab
        // switches from taken to missed.
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("grabbed");
        QTest::newRow("on the ball") << 0 << true;
        QTest::newRow("half a radius off") << 22 << true;
        QTest::newRow("beyond one and a half radii") << 23 << false;
    }
    void theGrab()
    {
        QFETCH(int, distance);
        QFETCH(bool, grabbed);
        Played played;
        QVERIFY(played.start());
        // A straight pipe along y = 360 from x 100 to 1100, wide enough that the short moves below
        // never reach a wall.
        played.layPipe({Vec2(100, 360), Vec2(1100, 360)});
        const QPointF before = played.ball();
        // Two moves of 5 px: a grabbed ball follows the full 10 px, a missed one stays put. Either
        // way, the release ends any drag.
        played.drag(before + QPointF(distance, 0), {{5, 0}, {5, 0}});
        QCOMPARE(played.ball().x(), grabbed ? before.x() + 10 : before.x());
        QVERIFY(!played.game().ball->isDragging);
    }

    void twoEventsInOneMillisecondMoveNothing()
    {
        Played played;
        QVERIFY(played.start());
        played.layPipe({Vec2(100, 360), Vec2(1100, 360)});
        const QPointF before = played.ball();
        // With ms = 0 the move arrives without the clock advancing, so no time has passed and the
        // ball does not move.
        played.drag(before, {{6, 0}}, 0);
        QCOMPARE(played.ball(), before);
        // 4 × 1280 px a second: 5.12 px in a millisecond.
        played.drag(before, {{20, 0}}, 1);
        QCOMPARE(played.ball().x(), before.x() + 5.12);
    }

    // Levels 1 to 3: each axis moves only while it stays inside.
    void theBallSlidesAlongTheWall()
    {
        Played played;
        QVERIFY(played.start());
        // The level is set and reset() applied before layPipe(), so the straight pipe laid by hand
        // is the one in play.
        played.game().level = 2;
        played.game().reset();
        played.layPipe({Vec2(100, 360), Vec2(1100, 360)});
        const QPointF before = played.ball();
        // The first (10, 8) moves both axes. The second moves only x, because y would reach 16,
        // past the 11.25 allowed. The result is x + 20, y + 8.
        played.drag(before, {{10, 8}, {10, 8}});
        QCOMPARE(played.ball().x(), before.x() + 20);
        QCOMPARE(played.ball().y(), before.y() + 8); // the second 8 would leave the pipe (11.25)
        // Sliding along the wall plays no sound, unlike level 4, where touching it plays "failed".
        QVERIFY(played.window.sound.played.isEmpty());
    }

    void atLevel4TheWallSendsTheBallBack()
    {
        Played played;
        QVERIFY(played.start());
        played.game().level = 4;
        played.game().reset();
        QCOMPARE(played.screen->statusLine()->text(), QStringLiteral("挑战模式，小球碰到管道边缘会被传送到初始位置"));
        played.layPipe({Vec2(100, 360), Vec2(1100, 360)});
        const QPointF start = played.ball();
        played.window.pressAt(start);
        // Three moves 16 ms apart, each 20 px further along the centre line, all inside the pipe.
        for (int i = 0; i < 3; ++i) {
            played.advance(16);
            played.window.moveTo(start + QPointF(20 * (i + 1), 0));
        }
        QCOMPARE(played.ball().x(), start.x() + 60);
        played.advance(16);
        played.window.moveTo(start + QPointF(60, 10)); // a diagonal 10 down: out of the allowed 9
        QCOMPARE(played.ball(), start);
        QVERIFY(!played.game().ball->isDragging);
        // The touch sends the ball back to the start, ends the drag and plays only "failed".
        QCOMPARE(played.window.sound.played, QStringList{"failed"});
        played.advance(16);
        played.window.moveTo(start + QPointF(80, 10));
        QCOMPARE(played.ball(), start); // the drag has ended
        played.window.releaseAt(start + QPointF(80, 10));
        // After a touch the level and play go on: only the ball was sent back.
        QCOMPARE(played.game().level, 4);
        QVERIFY(played.game().isPlaying);
    }

    void completionCards_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("level 1") << 1 << QStringLiteral("恭喜完成！\n难度：简单 (宽管道)\n继续下一关？")
                                 << QStringList{"下一关", "再来一次"};
        QTest::newRow("level 3") << 3 << QStringLiteral("恭喜完成！\n难度：困难 (窄管道)\n继续下一关？")
                                 << QStringList{"下一关", "再来一次"};
        QTest::newRow("level 4") << 4 << QStringLiteral("恭喜完成！\n你已完成最高难度！") << QStringList{"再来一次"};
    }
    void completionCards()
    {
        QFETCH(int, level);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        Played played;
        QVERIFY(played.start());
        played.game().level = level;
        played.game().reset();
        // A 200 px pipe puts the ball at x 130, 30 px past its start. Seventeen steps of 10 px
        // take it to 300, exactly the end point.
        played.layPipe({Vec2(100, 360), Vec2(300, 360)});
        std::vector<QPointF> steps(17, QPointF(10, 0));
        played.drag(played.ball(), steps);
        QCOMPARE(played.ball().x(), 300.0);
        QVERIFY(played.game().isCompleted);
        QCOMPARE(played.window.sound.played, QStringList{"victory"});
        // The card appears some time after the victory, so the test waits for it.
        QTRY_VERIFY_WITH_TIMEOUT(played.window.slotCard(), kittest::kHangGuardMs);
        QCOMPARE(played.window.slotCard()->title(), title);
        QVERIFY(!played.window.slotCard()->message());
        QCOMPARE(played.window.slotButtons(), buttons);
        // dragBy goes straight to the game, bypassing the mouse, to show that the game itself
        // ignores moves while the card is up.
        played.game().dragBy(Vec2(-10, 0)); // nothing moves under the card
        QCOMPARE(played.ball().x(), 300.0);

        // The status text is saved before the button press so it can be compared after the next
        // level starts.
        const QString status = played.screen->statusLine()->text();
        QVERIFY(played.window.pressSlot(buttons.front()));
        QTRY_VERIFY_WITH_TIMEOUT(!played.window.slotCard(), kittest::kHangGuardMs);
        // The first button decides the result: "下一关" adds one level, while level 4's "再来一次" keeps
        // it.
        QCOMPARE(played.game().level, buttons.front() == "下一关" ? level + 1 : level);
        QVERIFY(!played.game().isCompleted);
        // The new round's pipe takes its stroke width from the level table row of the current
        // level.
        QCOMPARE(played.game().pipe->strokeWidth(), PipeGame::levelRow(played.game().level).pipeWidth);
        if (played.game().level < 4)
            QCOMPARE(played.screen->statusLine()->text(), status); // kept after "下一关"
        // The ball is reset to the new pipe's first segment start plus 30, the same offset
        // layPipe() uses.
        QCOMPARE(played.ball().x(), played.game().pipe->segments().front().start.x() + 30);
    }

    void theBallWaitsForTheInstructions()
    {
        // The plain fixture, without start(), so the instruction card is still open.
        visualskillstest::Played<PipeWidget> played;
        QVERIFY(played.open());
        auto& window = played.window;
        PipeWidget* screen = played.screen.data();
        QTRY_VERIFY_WITH_TIMEOUT(window.slotCard(), kittest::kHangGuardMs);
        QCOMPARE(*window.slotCard()->message(), QStringLiteral("1. 用鼠标拖动红色小球\n2. 沿着蓝色管道移动\n3. 将小球移动到最右侧终点"));
        QCOMPARE(screen->statusLine()->text(), QStringLiteral("准备开始"));
        const Vec2 before(screen->game().ball->position().x(), screen->game().ball->position().y());
        played.advance(16);
        // A drag sent before the card is answered leaves the ball where it was.
        screen->game().dragBy(Vec2(10, 0));
        QCOMPARE(screen->game().ball->position().x(), before.x());
        QVERIFY(window.pressSlot(QStringLiteral("好的")));
        QCOMPARE(screen->statusLine()->text(), QStringLiteral("拖动红色小球到蓝色管道右侧出口"));
        // The restart button: a new path of the same level.
        kittest::clickCentreOf(screen->restartButton());
        // The restart keeps the game playing at level 1.
        QVERIFY(screen->game().isPlaying);
        QCOMPARE(screen->game().level, 1);
    }
};

QTEST_MAIN(TestPipe)
#include "test_pipe.moc"
