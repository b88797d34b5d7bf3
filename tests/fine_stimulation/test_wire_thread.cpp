// Wire threading through its screen: the level layouts, and real presses, moves
// and releases into the real game view with time moved by the test.

#define QTEST_QPA_MOUSE_HANDLING

#include "fine_stimulation_fixture.h"
#include "games/fine_stimulation/wire_thread/wire_thread_widget.h"
#include "games/kit/firework_component.h"

#include <QtTest>
#include <cmath>

using wire_thread::Obstacle;
using wire_thread::Wire;
using wire_thread::WireThreadGame;
using wire_thread::WireThreadWidget;

namespace {

// 50 px in from the right edge of the 1280-wide view: 1230.
constexpr double kStartX = 1280 - 50;
const QPointF kStart(kStartX, 300);

// Fixes seed 7, so every test gets the same layout.
struct Played : finetest::Played<WireThreadWidget> {
    // One layout for every test.
    bool open() { return finetest::Played<WireThreadWidget>::open({.seed = 7}); }
    bool start()
    {
        // Dismisses the instructions with "知道了" and requires the game to report it started; any
        // failure returns false.
        if (!finetest::Played<WireThreadWidget>::start(QStringLiteral("知道了"), {.seed = 7}) || !game().isStarted)
            return false;
        // The frame lets the first level's walls appear, as beforeAndAtTheStart shows, before pin
        // moves them.
        window.frame();
        pin();
        return true;
    }
    Wire& wire() const { return *game().wire; }
    // The start on whole pixels and every gap centred at the start's height with
    // a 90-px gap, so that a pointer can stand exactly on an edge.
    void pin(double gap = 90)
    {
        // The start moves first and reset follows, so the tip goes back to the new start.
        wire().startPoint = pyrix::Vec2(kStart.x(), kStart.y());
        wire().reset();
        for (const auto& wall : game().obstacles) {
            // Each gap centred at y 300: with gap 90 its edges lie at 255 and 345, which the
            // gap-edge rows probe at ±45 and ±46.
            wall->position().setY(kStart.y());
            wall->gap = gap;
        }
    }
    // Walls are indexed left to right: wallX(0) is 384 and wallX(1) 896 on level 1, so wallX(1) is
    // the one a drag from the start meets first.
    double wallX(int j) const { return game().obstacles.at(size_t(j))->position().x(); }
    QPointF anchor() const { return wire().lastAnchor().toOffset(); }
    // Counts the game's children that are firework effects.
    int fireworks() const
    {
        int found = 0;
        for (int i = 0; i < game().children().size(); ++i)
            found += dynamic_cast<FireworkEffect*>(&game().children().at(i)) != nullptr;
        return found;
    }
    // A drag from the last anchor to `to`, and the release there.
    void pull(QPointF to) { drag(anchor(), to); }
};

} // namespace

class TestWireThread : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beforeAndAtTheStart()
    {
        Played played;
        QVERIFY(played.open());
        // Before the instructions are dismissed the start sits at the view's mid-height, 360, and
        // no walls exist yet.
        QCOMPARE(played.wire().startPoint, pyrix::Vec2(kStartX, 360));
        QCOMPARE(played.wire().maxLength, 1180.0);
        QVERIFY(played.game().obstacles.empty());
        QCOMPARE(played.window.slotCard()->title(), QStringLiteral("训练说明"));
        QCOMPARE(played.window.slotButtons(), QStringList{QStringLiteral("知道了")});
        QWidget* help = played.window.screen->helpButton();
        const QRect helpBox(help->mapTo(played.window.screen, QPoint(0, 0)), help->size());
        // The help button is centred on x 640 within a pixel.
        QVERIFY(std::abs(helpBox.left() + helpBox.width() / 2.0 - 640) <= 1);
        QVERIFY(helpBox.top() >= WireThreadWidget::helpTop && helpBox.top() < 30);
        QCOMPARE(help->focusPolicy(), Qt::NoFocus);

        QVERIFY(played.pressSlot(QStringLiteral("知道了")));
        played.window.frame();
        QVERIFY(!played.window.slotCard());
        QCOMPARE(played.game().level, 1);
        // Dismissing the instructions builds level 1 with two walls.
        QCOMPARE(int(played.game().obstacles.size()), 2);
        const std::shared_ptr<Obstacle> firstWall = played.game().obstacles.front();

        // The instructions again neither pause nor restart anything.
        played.run(2, finetest::kQuarterSecond);
        // The countdown keeps running while the instructions show again: 3598 before, 3595 after,
        // and unchanged once dismissed.
        QCOMPARE(played.game().remainingTime, 3598);
        kittest::clickCentreOf(played.window.screen->helpButton());
        QVERIFY(played.window.slotCard());
        played.run(3, finetest::kQuarterSecond);
        QCOMPARE(played.game().remainingTime, 3595);
        QVERIFY(played.pressSlot(QStringLiteral("知道了")));
        played.window.frame();
        // The same wall object, so dismissing the card did not rebuild the level.
        QCOMPARE(played.game().obstacles.front(), firstWall);
        QCOMPARE(played.game().remainingTime, 3595);
    }

    void wallsOfALevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<double>>("xs");
        QTest::addColumn<double>("gap");
        // Walls are spread evenly from 384 to 896: four walls step by 512/3, six by 102.4; the gap
        // narrows with the level and is 0, closed, at level 20.
        QTest::newRow("1") << 1 << QList<double>{384, 896} << 95.0;
        QTest::newRow("2") << 2 << QList<double>{384, 640, 896} << 90.0;
        QTest::newRow("4") << 4 << QList<double>{384, 384 + 512 / 3.0, 384 + 1024 / 3.0, 896} << 80.0;
        QTest::newRow("6") << 6 << QList<double>{384, 512, 640, 768, 896} << 70.0;
        QTest::newRow("8") << 8 << QList<double>{384, 486.4, 588.8, 691.2, 793.6, 896} << 60.0;
        QTest::newRow("20") << 20 << QList<double>{384, 486.4, 588.8, 691.2, 793.6, 896} << 0.0;
    }
    void wallsOfALevel()
    {
        QFETCH(int, level);
        QFETCH(QList<double>, xs);
        QFETCH(double, gap);
        Played played;
        QVERIFY(played.open());
        // Twenty rounds, because the start height and wall centres vary: the first wall stays
        // within 50 px of the start's height, the others in [144, 576).
        for (int round = 0; round < 20; ++round) {
            played.game().level = level;
            played.game().startNewLevel();
            const pyrix::Vec2 start = played.wire().startPoint;
            QCOMPARE(start.x(), kStartX);
            QVERIFY(start.y() >= 144 && start.y() < 576);
            QCOMPARE(int(played.game().obstacles.size()), xs.size());
            for (int j = 0; j < xs.size(); ++j) {
                const Obstacle& wall = *played.game().obstacles[size_t(j)];
                // A tolerance, because positions like 384 + 512/3 are not exact in binary.
                QVERIFY(std::abs(wall.position().x() - xs[j]) < 1e-9);
                QCOMPARE(wall.gap, gap);
                const double centre = wall.position().y();
                if (j == 0)
                    QVERIFY(std::abs(centre - start.y()) <= 50);
                else
                    QVERIFY(centre >= 144 && centre < 576);
            }
        }
        // A later frame neither adds nor drops walls.
        played.window.frame();
        QCOMPARE(int(played.game().obstacles.size()), xs.size());
    }

    void aClosedWallIsDrawnClosed()
    {
        Played played;
        QVERIFY(played.start());
        played.game().level = 20;
        played.game().startNewLevel();
        played.window.frame();
        const Obstacle& wall = *played.game().obstacles.front();
        const QImage picture = played.picture();
        // Two pixels into the wall from its x, at its rounded centre height; the closed gap shows
        // the wall colour there and near the top and bottom edges.
        const QPoint centre(int(wall.position().x()) + 2, int(std::round(wall.position().y())));
        QCOMPARE(picture.pixel(centre), Obstacle::color);
        QCOMPARE(picture.pixel(centre.x(), 5), Obstacle::color);
        QCOMPARE(picture.pixel(centre.x(), 715), Obstacle::color);
        // The strip over the whole height.
        QCOMPARE(qGreen(picture.pixel(10, 5)) > qRed(picture.pixel(10, 5)), true);
    }

    void aStartMustBeNearerThanTheMarker_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("picksUp");
        // Picking up needs a distance under 20: 19 picks up, 20 does not, and (-12, 16) is exactly
        // 20 away, since 12² + 16² = 400.
        QTest::newRow("on the anchor") << QPointF(0, 0) << true;
        QTest::newRow("19 to the left") << QPointF(-19, 0) << true;
        QTest::newRow("20 to the left") << QPointF(-20, 0) << false;
        QTest::newRow("20 down a slant") << QPointF(-12, 16) << false;
        QTest::newRow("20 above") << QPointF(0, -20) << false;
    }
    void aStartMustBeNearerThanTheMarker()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, picksUp);
        Played played;
        QVERIFY(played.start());
        played.window.pressAt(kStart + offset);
        played.window.frame();
        QCOMPARE(played.game().isDragging, picksUp);
        played.window.moveTo(QPointF(1000, kStart.y() + 10));
        played.window.frame();
        // The tip follows the pointer only when the press picked it up.
        QCOMPARE(played.wire().currentEnd == pyrix::Vec2(1000, kStart.y() + 10), picksUp);
        played.window.releaseAt(QPointF(1000, kStart.y() + 10));
        played.window.frame();
        // A release between the walls sends the tip back to the start without a failure, either
        // way.
        QCOMPARE(played.wire().currentEnd, pyrix::Vec2(kStart.x(), kStart.y()));
        QCOMPARE(played.game().failures, 0);
    }

    void theTipNeverGoesRightNorTooFar()
    {
        Played played;
        QVERIFY(played.start());
        played.window.pressAt(kStart);
        played.window.frame();
        played.window.moveTo(QPointF(1270, kStart.y() + 50));
        played.window.frame();
        // The tip may not pass right of the start: x stays 1230 while y follows the pointer to
        // 350.
        QCOMPARE(played.wire().currentEnd, pyrix::Vec2(kStartX, kStart.y() + 50));
        played.wire().maxLength = 100;
        // Pulled back along the way to the pointer.
        played.window.moveTo(QPointF(kStartX - 120, kStart.y() + 160));
        played.window.frame();
        // The pointer is 200 away ((-120, 160)); with maxLength 100 the tip stops halfway along
        // that line, at (-60, 80).
        QVERIFY(played.wire().currentEnd.distanceTo(pyrix::Vec2(kStartX - 60, kStart.y() + 80)) < 1e-9);
        played.window.releaseAt(QPointF(kStartX - 120, kStart.y() + 160));
    }

    void crossingAtTheGapsEdges_data()
    {
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("passes");
        // Both edges count as inside the gap; one pixel beyond fails.
        QTest::newRow("the top edge") << -45.0 << true;
        QTest::newRow("the bottom edge") << 45.0 << true;
        QTest::newRow("1 px above") << -46.0 << false;
        QTest::newRow("1 px below") << 46.0 << false;
    }
    void crossingAtTheGapsEdges()
    {
        QFETCH(double, dy);
        QFETCH(bool, passes);
        Played played;
        QVERIFY(played.start());
        const QPointF at(played.wallX(1), kStart.y() + dy);
        played.window.pressAt(kStart);
        played.window.frame();
        // A first move to x 1000 stays clear of every wall, so the drag is under way before the
        // crossing.
        played.window.moveTo(QPointF(1000, kStart.y()));
        played.window.frame();
        QVERIFY(played.game().isDragging);
        played.window.moveTo(at);
        played.window.frame();
        // Meeting a wall ends the drag, pass or fail.
        QVERIFY(!played.game().isDragging);
        if (passes) {
            // A pass leaves two points, the second exactly where the wall was crossed.
            QCOMPARE(played.wire().points.size(), size_t(2));
            QCOMPARE(played.wire().points[1], pyrix::Vec2(at.x(), at.y()));
            QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("success")});
            QCOMPARE(played.fireworks(), 1);
            QCOMPARE(played.game().failures, 0);
        } else {
            QVERIFY(played.wire().points.empty());
            QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("failed")});
            QCOMPARE(played.game().failures, 1);
            // A failure turns the wire red.
            QCOMPARE(played.wire().color, QColor::fromRgba(Wire::red));
        }
        // Letting go afterwards changes nothing.
        played.window.releaseAt(at);
        played.window.frame();
        // The release after the crossing neither adds a point nor counts another failure.
        QCOMPARE(played.wire().points.size(), size_t(passes ? 2 : 0));
        QCOMPARE(played.game().failures, passes ? 0 : 1);
    }

    void aTouchFlashesAndSendsTheWireBack()
    {
        Played played;
        QVERIFY(played.start());
        played.pull(QPointF(played.wallX(1), kStart.y()));
        const QPointF passed = played.anchor();
        played.window.pressAt(passed);
        played.window.frame();
        played.window.moveTo(QPointF(played.wallX(0), kStart.y() + 200));
        // The touch is 200 px below the gap centre and counts as soon as the move arrives, before
        // any frame.
        QCOMPARE(played.game().failures, 1);

        const auto colour = [&] { return played.wire().color.rgba(); };
        QCOMPARE(colour(), Wire::red);
        played.window.frame(0.1);
        // Observed here: the wire is red, then blue after 0.1 s, then red again by 0.2 s.
        QCOMPARE(colour(), Wire::blue);
        // A drag begun during the flash would lose its tip half-way: none starts.
        played.window.releaseAt(QPointF(played.wallX(0), kStart.y() + 200));
        played.window.pressAt(passed);
        played.window.frame(0.05);
        // A press during the flash starts no drag.
        QVERIFY(!played.game().isDragging);
        played.window.releaseAt(passed);
        played.window.frame(0.05);
        QCOMPARE(colour(), Wire::red);
        QCOMPARE(played.wire().points.size(), size_t(2));
        played.window.frame(0.1);
        QCOMPARE(colour(), Wire::blue);
        // By 0.3 s the flash is over, the anchors are gone and the tip is back at the start.
        QVERIFY(played.wire().points.empty());
        QCOMPARE(played.wire().currentEnd, pyrix::Vec2(kStart.x(), kStart.y()));
        QVERIFY(!played.wire().isFlashing());
        // One sound for passing the first wall, one for the touch.
        QCOMPARE(played.window.sound.played, (QStringList{QStringLiteral("success"), QStringLiteral("failed")}));

        // Once it is over a drag starts again.
        played.window.pressAt(kStart);
        played.window.frame();
        QVERIFY(played.game().isDragging);
    }

    void aNewLevelLeavesTheFlashOfTheOldWire()
    {
        Played played;
        QVERIFY(played.start());
        // 100 px below the gap centre is outside the 90-px gap, so this pull fails and starts the
        // flash.
        played.pull(QPointF(played.wallX(1), kStart.y() + 100));
        const std::shared_ptr<Wire> old = played.game().wire;
        QVERIFY(old->isFlashing());
        played.game().startNewLevel();
        played.run(1, finetest::kQuarterSecond);
        // The new level brings a new wire: the old one keeps its red, and the new one starts blue,
        // still and at its start.
        QCOMPARE(old->color.rgba(), Wire::red);
        QCOMPARE(played.wire().color.rgba(), Wire::blue);
        QVERIFY(!played.wire().isFlashing());
        QCOMPARE(played.wire().currentEnd, played.wire().startPoint);
    }

    void aReleaseBetweenWallsStartsOver()
    {
        Played played;
        QVERIFY(played.start());
        played.pull(QPointF(played.wallX(1), kStart.y() + 10));
        QCOMPARE(played.wire().points.size(), size_t(2));
        // 600 lies between the walls at 384 and 896; letting go there clears the anchors without a
        // failure or a new level.
        played.pull(QPointF(600, kStart.y() - 30));
        QVERIFY(played.wire().points.empty());
        QCOMPARE(played.wire().currentEnd, pyrix::Vec2(kStart.x(), kStart.y()));
        QCOMPARE(played.game().failures, 0);
        QCOMPARE(played.game().level, 1);
        QVERIFY(!played.window.slotCard());
    }

    void oneWallDecidesPerMove()
    {
        Played played;
        QVERIFY(played.start());
        // Straight past both walls at once: the left one decides and lets it through.
        played.window.pressAt(kStart);
        played.window.frame();
        played.window.moveTo(QPointF(300, kStart.y()));
        played.window.frame();
        QCOMPARE(played.wire().points.size(), size_t(2));
        // The anchor is at 384, so the pass was decided there; the drag ends at that crossing, and
        // the release at 300 completes nothing.
        QCOMPARE(played.wire().points[1], pyrix::Vec2(played.wallX(0), kStart.y()));
        played.window.releaseAt(QPointF(300, kStart.y()));
        played.window.frame();
        QCOMPARE(played.game().level, 1);
    }

    void aReleaseInTheStripCompletesTheLevel()
    {
        Played played;
        QVERIFY(played.start());
        played.pull(QPointF(played.wallX(1), kStart.y() + 20));
        // Two pulls pass both walls, leaving the start and two crossings.
        played.pull(QPointF(played.wallX(0), kStart.y() - 20));
        QCOMPARE(played.wire().points.size(), size_t(3));
        // Held in the strip, nothing is counted yet.
        played.window.pressAt(played.anchor());
        played.window.frame();
        played.window.moveTo(QPointF(200, kStart.y()));
        played.window.moveTo(QPointF(30, kStart.y()));
        played.window.frame();
        // While the button is still held in the strip the level is not yet counted.
        QCOMPARE(played.game().level, 1);
        QVERIFY(!played.window.slotCard());
        played.window.releaseAt(QPointF(30, kStart.y()));
        played.window.frame();

        QCOMPARE(played.game().level, 2);
        QVERIFY(played.window.slotCard());
        QCOMPARE(played.window.slotCard()->title(), QStringLiteral("你真棒！"));
        QCOMPARE(*played.window.slotCard()->message(), QStringLiteral("挑战成功！"));
        QCOMPARE(played.window.slotButtons(), QStringList{QStringLiteral("下一关")});
        // Three successes: two walls and the finished level.
        QCOMPARE(played.window.sound.played,
                 (QStringList{QStringLiteral("success"), QStringLiteral("success"), QStringLiteral("success")}));
        QVERIFY(played.pressSlot(QStringLiteral("下一关")));
        played.window.frame();
        QVERIFY(!played.window.slotCard());
        QCOMPARE(int(played.game().obstacles.size()), 3);
        // Level 2 has three walls with the 90-px gap of its data row.
        QCOMPARE(played.game().obstacles.front()->gap, 90.0);
    }
};

QTEST_MAIN(TestWireThread)
#include "test_wire_thread.moc"
