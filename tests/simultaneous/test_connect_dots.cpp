// The dot-connecting game: its reference polylines over many seeds, the copy
// judgement, and the screen through real clicks and drags, its message delay
// moved by the test.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/toast_overlay.h"
#include "games/binocular_vision/simultaneously_view/components/plain_card.h"
#include "games/binocular_vision/simultaneously_view/connect_dots_sv/connect_dots_widget.h"
#include "simultaneous_fixture.h"
#include "support/hang_guard.h"

#include <QLabel>
#include <QtTest>
#include <cmath>
#include <numbers>

using connect_dots_sv::ConnectDotsCallbacks;
using connect_dots_sv::ConnectDotsGame;
using connect_dots_sv::ConnectDotsWidget;
using connect_dots_sv::DotPtr;
using connect_dots_sv::Line;
using connect_dots_sv::LinePtr;

namespace {

// Counts only the direct children of root that are Line objects. Lines nested deeper in the tree
// are not counted.
int linesInTree(pyrix::Component& root)
{
    int found = 0;
    for (int i = 0; i < root.children().size(); ++i)
        found += dynamic_cast<Line*>(&root.children().at(i)) != nullptr;
    return found;
}

// Builds a game on a 1280x720 area from a seed, with empty callbacks. The game is marked loaded
// and mounted before onLoad runs, and level is assigned just before onLoad, so the reference lines
// and dots it leaves belong to the requested level.
std::shared_ptr<ConnectDotsGame> loadedGame(quint32 seed, int level)
{
    auto game = std::make_shared<ConnectDotsGame>(ScreenServices{.seed = seed}, ConnectDotsCallbacks{});
    game->onGameResize({1280, 720});
    game->setLoaded();
    game->setMounted();
    game->level = level;
    game->onLoad();
    return game;
}

// Builds a free-standing segment for the judgement table. The third constructor argument is passed
// as true for every row.
LinePtr line(double x0, double y0, double x1, double y1)
{
    return std::make_shared<Line>(pyrix::Vec2(x0, y0), pyrix::Vec2(x1, y1), true);
}

// The points of a line's middle part that lie clear of every dot (and its ring)
// and at least `clearance` away from every line of `others`.
std::vector<QPoint> clearPointsOf(const Line& line, const ConnectDotsGame& game, const std::vector<LinePtr>& others,
                                  double clearance = 6)
{
    // Distance from p to the closest point of a segment. The projection parameter t is clamped to
    // 0..1, and a zero-length segment uses its start. Example: segment (0,0)-(100,0) and
    // p=(150,10) give t=1.5, clamped to 1, so the distance is to (100,0), about 50.99.
    const auto distanceToSegment = [](const pyrix::Vec2& p, const Line& segment) {
        const pyrix::Vec2 d = segment.end - segment.start;
        const double length2 = d.x() * d.x() + d.y() * d.y();
        const double t = length2 == 0 ? 0
                                      : std::clamp(((p.x() - segment.start.x()) * d.x() + (p.y() - segment.start.y()) * d.y()) /
                                                       length2,
                                                   0.0, 1.0);
        return p.distanceTo(segment.start + d * t);
    };
    std::vector<QPoint> points;
    // Samples 39 interior points at step/40 and never the two ends, which sit on dots. A line from
    // (0,0) to (200,0) is sampled at x=5, 10, …, 195.
    for (int step = 1; step < 40; ++step) {
        const pyrix::Vec2 p = line.start + (line.end - line.start) * (step / 40.0);
        bool clear = true;
        // A sample is dropped if it lies within 1.2 times any dot's radius plus 4 px of that dot,
        // on either grid. It is also dropped if it lies within clearance of any line in others.
        for (const auto* dots : {&game.leftDots, &game.rightDots})
            for (const DotPtr& dot : *dots)
                clear = clear && p.distanceTo(dot->position()) > 1.2 * dot->radius + 4;
        for (const LinePtr& other : others)
            clear = clear && distanceToSegment(p, *other) > clearance;
        // Kept samples are rounded to whole pixels by QPointF::toPoint.
        if (clear)
            points.push_back(QPointF(p.x(), p.y()).toPoint());
    }
    return points;
}

QRgb colourOf(const Line& line) { return line.paint.color().rgba(); }

// Test driver over the shared fixture. Seed 5 is the default, so each test starts from the same
// first level.
struct Played : simultaneoustest::Played<ConnectDotsWidget> {
    bool start(quint32 seed = 5) { return simultaneoustest::Played<ConnectDotsWidget>::start({.seed = seed}); }

    // The reference polyline's points moved onto the right grid.
    std::vector<QPoint> copyPoints() const
    {
        std::vector<QPoint> points;
        // Subtracts areaShift from x only. The reference drawn on one grid then maps onto the
        // matching dots of the other, and y stays unchanged.
        const double shift = -game().areaShift();
        for (const LinePtr& reference : game().referenceLines) {
            // The first segment adds its start as well as its end. Later segments add only their
            // end, because each one starts where the previous ended. So n reference lines give n+1
            // points.
            if (points.empty())
                points.push_back(QPointF(reference->start.x() + shift, reference->start.y()).toPoint());
            points.push_back(QPointF(reference->end.x() + shift, reference->end.y()).toPoint());
        }
        return points;
    }
    void click(QPoint canvas) { window.clickCanvas(canvas); }
    void drag(QPoint from, QPoint to) { window.drag(from, to); }
    // Each segment is two clicks, so inner points are clicked twice. For P0..P3 the clicks are P0,
    // P1, P1, P2, P2, P3.
    void tapSegments(const std::vector<QPoint>& points)
    {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            click(points[i]);
            click(points[i + 1]);
        }
    }
    void dragSegments(const std::vector<QPoint>& points)
    {
        for (size_t i = 0; i + 1 < points.size(); ++i)
            drag(points[i], points[i + 1]);
    }
    simultaneously_view::PlainCard* card() const { return slot<simultaneously_view::PlainCard>(); }
    // Starts from the card's last widget descendant. Any descendant that has widget children or is
    // a QAbstractButton replaces it, and the last such one in findChildren order is clicked at its
    // centre.
    void pressCardButton()
    {
        QWidget* button = card()->card()->findChildren<QWidget*>().back();
        for (QWidget* child : card()->card()->findChildren<QWidget*>())
            if (!child->findChildren<QWidget*>().isEmpty() || child->inherits("QAbstractButton"))
                button = child;
        kittest::clickCentreOf(button);
    }
};

} // namespace

class TestConnectDots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs 600 generated games (150 seeds × 4 levels). Each polyline must chain end to start and
    // never revisit a point. Each turn must lie between 30° and 150°, and exactly the visited left
    // dots must be marked connected.
    void referenceOverManySeeds()
    {
        for (quint32 seed = 1; seed <= 150; ++seed)
            for (int level : {1, 2, 5, 10}) {
                auto game = loadedGame(seed, level);
                const auto& lines = game->referenceLines;
                // Level 10 allows at most 5 segments. The check is "at most", so a shorter
                // polyline still passes, except at level 1, which must have exactly one.
                const int wanted = std::min(level, 5);
                QVERIFY(int(lines.size()) <= wanted);
                QVERIFY(!lines.empty());
                if (level == 1)
                    QCOMPARE(int(lines.size()), 1);
                std::vector<pyrix::Vec2> visited{lines.front()->start};
                for (size_t i = 0; i < lines.size(); ++i) {
                    if (i > 0)
                        QCOMPARE(lines[i]->start, lines[i - 1]->end);
                    // Every new end is compared with all earlier points, including the very first
                    // start, so a polyline that closes on itself fails.
                    for (const pyrix::Vec2& seen : visited)
                        QVERIFY2(seen != lines[i]->end, "a place visited twice");
                    visited.push_back(lines[i]->end);
                    if (i > 0) {
                        const pyrix::Vec2 a = (lines[i - 1]->end - lines[i - 1]->start);
                        const pyrix::Vec2 b = (lines[i]->end - lines[i]->start);
                        // The clamp keeps rounding from pushing the cosine outside acos's domain.
                        // Example: a=(100,0) and b=(0,100) give cosine 0, a 90° turn, which
                        // passes. A straight continuation (0°) or a reversal (180°) fails.
                        const double turn =
                            std::acos(std::clamp((a.x() * b.x() + a.y() * b.y()) / (a.length() * b.length()), -1.0, 1.0));
                        QVERIFY(turn >= std::numbers::pi / 6 - 1e-9 && turn <= 5 * std::numbers::pi / 6 + 1e-9);
                    }
                }
                // With three segments there are four visited points, so exactly four left dots
                // must be connected.
                int ringed = 0;
                for (const auto& dot : game->leftDots) {
                    ringed += dot->isConnected;
                    if (dot->isConnected)
                        QVERIFY(std::find(visited.begin(), visited.end(), pyrix::Vec2(dot->position())) != visited.end());
                }
                QCOMPARE(ringed, int(visited.size()));
            }
    }

    // The endpoint tolerance is inclusive at 5 px. Offset (3,4) is exactly 5 px away and is
    // accepted, while (4,4) is about 5.66 px away and is rejected. Reversing single segments or
    // the whole path is accepted; shuffling the order or dropping segments is not.
    void checkLinesMatch_data()
    {
        QTest::addColumn<std::vector<LinePtr>>("player");
        QTest::addColumn<bool>("accepted");
        // The reference: A(0,0) → B(100,0) → C(100,100) → D(200,100).
        QTest::newRow("forwards") << std::vector{line(0, 0, 100, 0), line(100, 0, 100, 100), line(100, 100, 200, 100)}
                                  << true;
        QTest::newRow("forwards, segments reversed")
            << std::vector{line(100, 0, 0, 0), line(100, 100, 100, 0), line(200, 100, 100, 100)} << true;
        QTest::newRow("backwards") << std::vector{line(200, 100, 100, 100), line(100, 100, 100, 0), line(100, 0, 0, 0)}
                                   << true;
        QTest::newRow("within 5 px") << std::vector{line(3, 4, 100, 0), line(100, 0, 100, 100), line(100, 100, 200, 100)}
                                     << true;
        QTest::newRow("past 5 px") << std::vector{line(4, 4, 100, 0), line(100, 0, 100, 100), line(100, 100, 200, 100)}
                                   << false;
        QTest::newRow("another order")
            << std::vector{line(100, 0, 100, 100), line(0, 0, 100, 0), line(100, 100, 200, 100)} << false;
        QTest::newRow("one short") << std::vector{line(0, 0, 100, 0), line(100, 0, 100, 100)} << false;
        QTest::newRow("none") << std::vector<LinePtr>{} << false;
    }
    void checkLinesMatch()
    {
        QFETCH(std::vector<LinePtr>, player);
        QFETCH(bool, accepted);
        const std::vector reference{line(0, 0, 100, 0), line(100, 0, 100, 100), line(100, 100, 200, 100)};
        QCOMPARE(ConnectDotsGame::checkLinesMatch(player, reference), accepted);
    }

    // Out of 3 points, the text for fewer drawn adds how many are missing (2 for 1 drawn). Exactly
    // 3 gives the plain count, and 4 adds a too-many note.
    void progressText_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << 1 << QStringLiteral("已连接: 1个点，总共：3个点，差2个点");
        QTest::newRow("done") << 3 << QStringLiteral("已连接: 3个点，总共：3个点");
        QTest::newRow("too many") << 4 << QStringLiteral("已连接: 4个点，总共：3个点，连多啦！！");
    }
    void progressText()
    {
        QFETCH(int, drawn);
        QFETCH(QString, text);
        QCOMPARE(ConnectDotsWidget::progressText(drawn, 3), text);
    }

    // One click on a dot selects it, starts a drag line and plays "click" once.
    void aClickSelectsAndGivesNoDragEnd()
    {
        Played played;
        QVERIFY(played.start());
        const QPoint first = played.copyPoints().front();
        played.click(first);
        QVERIFY(played.game().selectedDot);
        QVERIFY(played.game().dragLine);
        QCOMPARE(played.played("click"), 1);
        // The same dot again keeps it; a press between dots does nothing.
        played.click(first);
        // 40 px below the first copy point is taken to be between dots. Clicking there must
        // neither clear the selection nor create a player line.
        played.click(first + QPoint(0, 40));
        QVERIFY(played.game().selectedDot);
        QVERIFY(played.game().selectedDot->isHighlighted);
        QVERIFY(played.game().playerLines.empty());
    }

    void solvingByTapsShowsTheCardLater_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::newRow("level 3") << 3 << QStringLiteral("恭喜过关！");
        QTest::newRow("level 10") << 10 << QStringLiteral("恭喜通关！");
    }
    // Solving by taps plays "success" once per segment and never "failed".
    void solvingByTapsShowsTheCardLater()
    {
        QFETCH(int, level);
        QFETCH(QString, title);
        Played played;
        QVERIFY(played.start());
        // After changing level, generateLevelLines is called and a frame is run, so the new dots
        // are in the tree before the clicks land.
        played.game().level = level;
        played.game().generateLevelLines();
        played.window.frame();
        const auto points = played.copyPoints();
        played.tapSegments(points);
        QCOMPARE(played.played("success"), int(points.size()) - 1);
        QCOMPARE(played.played("failed"), 0);
        // The card must still be absent one millisecond before kMessageDelayMs and present exactly
        // at it.
        played.advance(ConnectDotsGame::kMessageDelayMs - 1);
        QVERIFY(played.card() == nullptr);
        played.advance(1);
        QVERIFY(played.card() != nullptr);
        QVERIFY(simultaneoustest::hasLabel(played.card(), title));
        played.pressCardButton();
        QTRY_VERIFY_WITH_TIMEOUT(played.card() == nullptr, kittest::kHangGuardMs);
        // Level 10 wraps back to 1, and other levels step up by one. The next level also starts
        // playing with no player lines.
        QCOMPARE(played.game().level, level == 10 ? 1 : level + 1);
        QVERIFY(played.game().isPlaying);
        QVERIFY(played.game().playerLines.empty());
    }

    // The copy is dragged from its far end. The progress label must then show the finished text
    // for n-1 of n-1 segments.
    void solvingByDragsAndConfirmingOnce()
    {
        Played played;
        QVERIFY(played.start());
        played.game().level = 4;
        played.game().generateLevelLines();
        played.window.frame();
        auto points = played.copyPoints();
        // Drawn from the other end.
        std::reverse(points.begin(), points.end());
        played.dragSegments(points);
        QCOMPARE(int(played.game().playerLines.size()), int(points.size()) - 1);
        QCOMPARE(played.screen->progressLabel()->text(),
                 ConnectDotsWidget::progressText(int(points.size()) - 1, int(points.size()) - 1));
        // Confirm is clicked twice, but "victory" must play only once.
        kittest::clickCentreOf(played.screen->confirmButton());
        kittest::clickCentreOf(played.screen->confirmButton());
        QCOMPARE(played.played("victory"), 1);
        played.advance(ConnectDotsGame::kMessageDelayMs);
        QVERIFY(played.card() != nullptr);
        played.pressCardButton();
        QTRY_VERIFY_WITH_TIMEOUT(played.card() == nullptr, kittest::kHangGuardMs);
        QCOMPARE(played.game().level, 5);
        // Waiting past a second delay shows no new card and keeps level 5, so the second confirm
        // scheduled nothing.
        played.advance(ConnectDotsGame::kMessageDelayMs + 200);
        QVERIFY(played.card() == nullptr);
        QCOMPARE(played.game().level, 5);
    }

    void aUsedDotCannotBeJoinedAgain()
    {
        Played played;
        QVERIFY(played.start());
        played.game().level = 3;
        played.game().generateLevelLines();
        const auto points = played.copyPoints();
        played.drag(points[0], points[1]);
        // P1 already ends the first line, so joining P2 to it is refused. The line count stays at
        // 1, "failedLow" plays with its toast, and both the selection and the drag line are
        // cleared.
        played.drag(points[2], points[1]);
        QCOMPARE(int(played.game().playerLines.size()), 1);
        QCOMPARE(played.played("failedLow"), 1);
        QVERIFY(played.window.overlay->toasts()->shownTexts().contains(QStringLiteral("一个点只能被连一次哦")));
        QVERIFY(!played.game().selectedDot);
        QVERIFY(!played.game().dragLine);
    }

    // Repeats the first segment 20 times. Odd tries match the first expected segment and even
    // tries fail against the second, giving 10 of each sound.
    void tappedSegmentsLeaveNoStrayLine()
    {
        Played played;
        QVERIFY(played.start());
        played.game().level = 3;
        played.game().generateLevelLines();
        const auto points = played.copyPoints();
        // The first segment over and over: it matches, then fails against the second, by turns.
        for (int i = 0; i < 20; ++i) {
            played.click(points[0]);
            played.click(points[1]);
        }
        played.window.frame();
        // The final try fails, so the player lines end empty.
        QCOMPARE(played.played("success"), 10);
        QCOMPARE(played.played("failed"), 10);
        QVERIFY(played.game().playerLines.empty());
        QVERIFY(!played.game().dragLine);
        // Only the reference lines may remain as Line children. A player or drag line left in the
        // tree would raise the count.
        QCOMPARE(linesInTree(played.game()), int(played.game().referenceLines.size()));
    }

    // "下一关" takes the solved level's reference and copy off the picture and
    // draws the new reference, also when the screen is painted before the
    // level's changes have landed in the tree (the card going away exposes it).
    void theNextLevelRepaintsItsLines_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("the first level") << 1;
        QTest::newRow("a later level") << 3;
    }
    // Starting from the seed's first level, the level is regenerated only if it differs from the
    // requested one.
    void theNextLevelRepaintsItsLines()
    {
        QFETCH(int, level);
        Played played;
        QVERIFY(played.start());
        ConnectDotsGame& game = played.game();
        if (level != game.level) {
            game.level = level;
            game.generateLevelLines();
            played.window.frame();
        }
        played.tapSegments(played.copyPoints());
        played.window.frame();
        // Collects the solved level's reference and copy into a const vector before the level
        // changes.
        const std::vector<LinePtr> oldLines = [&] {
            std::vector<LinePtr> lines = game.referenceLines;
            lines.insert(lines.end(), game.playerLines.begin(), game.playerLines.end());
            return lines;
        }();
        // A solved level holds its reference plus an equal copy, so twice wantedSegments(level).
        QCOMPARE(int(oldLines.size()), 2 * ConnectDotsGame::wantedSegments(level));
        played.advance(ConnectDotsGame::kMessageDelayMs);
        QVERIFY(played.card() != nullptr);
        played.pressCardButton();
        QTRY_VERIFY_WITH_TIMEOUT(played.card() == nullptr, kittest::kHangGuardMs);
        QCOMPARE(game.level, level + 1);
        // Painted as the card goes, then the next frame.
        played.window.grab();
        // The first grab paints while the card is leaving. The frame then lands the tree changes
        // before the second grab, which is the one inspected.
        played.window.frame();
        const QImage picture = played.window.grab();
        const QRgb background = game.backgroundColor().rgba();
        int oldChecked = 0;
        // Old samples skip points near the new reference lines, where the new drawing may cover
        // them. Each remaining pixel must equal the background.
        for (const LinePtr& old : oldLines)
            for (const QPoint& at : clearPointsOf(*old, game, game.referenceLines)) {
                QVERIFY2(picture.pixel(at) == background,
                         qPrintable(QStringLiteral("an old line still drawn at %1,%2").arg(at.x()).arg(at.y())));
                ++oldChecked;
            }
        // More than 10 checked pixels are required, so a run where almost every sample was
        // excluded cannot pass unchecked.
        QVERIFY(oldChecked > 10);
        int newChecked = 0;
        for (const LinePtr& line : game.referenceLines) {
            std::vector<LinePtr> others;
            // Others holds every new reference line except this one, compared by pointer.
            // Crossings with sibling lines are excluded, but the line itself is still checked.
            std::copy_if(game.referenceLines.begin(), game.referenceLines.end(), std::back_inserter(others),
                         [&](const LinePtr& other) { return other != line; });
            for (const QPoint& at : clearPointsOf(*line, game, others)) {
                QVERIFY2(picture.pixel(at) == colourOf(*line),
                         qPrintable(QStringLiteral("the new line missing at %1,%2").arg(at.x()).arg(at.y())));
                ++newChecked;
            }
        }
        QVERIFY(newChecked > 10);
    }

    // After solving, exactly one timer is pending for the message delay. Closing the route must
    // remove it.
    void closingThePageWithinTheMessageDelay()
    {
        Played played;
        QVERIFY(played.start());
        played.tapSegments(played.copyPoints());
        // Holding the game's shared_ptr keeps the game alive after the screen is gone, so its
        // timer list can still be read.
        const std::shared_ptr<pyrix::PyrixGame> kept = played.screen->gameView()->gamePtr();
        auto& game = static_cast<ConnectDotsGame&>(*kept);
        QCOMPARE(game.timers().pending(), 1);
        played.window.navigator->closeRouteOf(played.screen);
        QTRY_VERIFY_WITH_TIMEOUT(played.screen.isNull(), kittest::kHangGuardMs);
        QCOMPARE(game.timers().pending(), 0);
        // Runs the game's timer clock past the delay on the kept game after its screen has been
        // deleted.
        game.timers().advance(ConnectDotsGame::kMessageDelayMs + 200);
    }
};

QTEST_MAIN(TestConnectDots)
#include "test_connect_dots.moc"
