// Skiing as a patient plays it: real key events into the real game view, the
// cards answered by clicking, time moved through update(dt), and the track
// read off rendered pixels.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/ski_game/ski_game_widget.h"
#include "games/kit/firework_component.h"
#include "games/kit/overlay_message.h"
#include "simultaneous_fixture.h"
#include "support/hang_guard.h"

#include <QKeyEvent>
#include <QtTest>
#include <cmath>

using ski_game::SkiGame;
using ski_game::SkiGameWidget;

namespace {

struct Played : simultaneoustest::Played<SkiGameWidget> {
    // The OverlayMessage in the slot, or null when the slot holds no such card.
    OverlayMessage* card() const { return slot<OverlayMessage>(); }
    // Checks only the first button. It matches either a label inside the button or the button's
    // text property. It returns false when there is no card, when the title differs, or when the
    // card has no buttons.
    bool pressCard(const QString& title, const QString& button)
    {
        if (!card() || card()->title() != title || card()->buttons().empty())
            return false;
        QWidget* action = card()->buttons().at(0);
        if (!simultaneoustest::hasLabel(action, button) && action->property("text").toString() != button)
            return false;
        kittest::clickCentreOf(action);
        return true;
    }
    // The screen with its instructions answered by "好的".
    bool start()
    {
        if (!open())
            return false;
        if (!QTest::qWaitFor([this] { return card() != nullptr; }, kittest::kHangGuardMs))
            return false;
        // The instructions must read exactly this text before "好的" is pressed.
        if (card()->message() != QStringLiteral("1. 使用 ← → 方向键控制滑雪者左右移动\n2. 使用 ↑ ↓ 方向键控制速度\n3. 注意避开障碍物"))
            return false;
        return pressCard(QStringLiteral("训练说明"), QStringLiteral("好的")) && game().isPlaying;
    }
    // Sends real key events to the view. Any type other than KeyPress is sent as a release.
    void key(QEvent::Type type, int key)
    {
        if (type == QEvent::KeyPress)
            QTest::keyPress(view(), Qt::Key(key));
        else
            QTest::keyRelease(view(), Qt::Key(key));
    }
    // Steps at 60 Hz, rounding the number of steps. For example, 0.25 s gives 15 steps and 1.95 s
    // gives 117.
    void seconds(double total)
    {
        for (int i = 0; i < int(std::lround(total * 60)); ++i)
            game().update(1.0 / 60);
    }
    // Nothing comes down by itself.
    void noSpawns() { game().spawnTimer = -1e9; }
};

} // namespace

class TestSkiGame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Holding right for 2 s pins the skier at 0.8·width − 0.1·height; a 1000×600 canvas gives 740.
    // Holding left for 0.5 s then moves it back 150 px, which is 300 px/s. After both keys are
    // released, the skier does not drift.
    void skierParksAtTheRightBorder()
    {
        Played played;
        QVERIFY(played.start());
        played.noSpawns();
        played.key(QEvent::KeyPress, Qt::Key_Right);
        played.seconds(2);
        const pyrix::Vec2 canvas = played.game().size();
        QCOMPARE(played.game().skier->position().x(), 0.8 * canvas.x() - 0.1 * canvas.y());
        QVERIFY(played.game().skier->facingRight);
        played.key(QEvent::KeyRelease, Qt::Key_Right);
        played.key(QEvent::KeyPress, Qt::Key_Left);
        played.seconds(0.5);
        played.key(QEvent::KeyRelease, Qt::Key_Left);
        const double x = played.game().skier->position().x();
        QVERIFY(std::abs(x - (0.8 * canvas.x() - 0.1 * canvas.y() - 150)) < 1e-6);
        played.seconds(0.5);
        QCOMPARE(played.game().skier->position().x(), x);
    }

    // At 300 px/s, 0.1 s moves the skier 30 px. Pressing right while left is held reverses it back
    // to x0. Releasing left leaves right in force, giving x0 + 30.
    void rightWhileLeftHeldReverses()
    {
        Played played;
        QVERIFY(played.start());
        played.noSpawns();
        SkiGame& game = played.game();
        const double x0 = game.skier->position().x();
        played.key(QEvent::KeyPress, Qt::Key_Left);
        played.seconds(0.1);
        QVERIFY(std::abs(game.skier->position().x() - (x0 - 30)) < 1e-6);
        played.key(QEvent::KeyPress, Qt::Key_Right);
        played.seconds(0.1);
        QVERIFY(std::abs(game.skier->position().x() - x0) < 1e-6);
        played.key(QEvent::KeyRelease, Qt::Key_Left);
        played.seconds(0.1);
        QVERIFY(std::abs(game.skier->position().x() - (x0 + 30)) < 1e-6);
    }

    void speedSteps_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<double>("speed");
        // Speed starts at 200 and each press changes it by 50. Five presses up would reach 450 but
        // stop at 400. Three presses down, 150, 100, 50, stop at 100.
        QTest::newRow("up once") << int(Qt::Key_Up) << 1 << 250.0;
        QTest::newRow("up five times stops at 400") << int(Qt::Key_Up) << 5 << 400.0;
        QTest::newRow("down three times stops at 100") << int(Qt::Key_Down) << 3 << 100.0;
    }
    void speedSteps()
    {
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(double, speed);
        Played played;
        QVERIFY(played.start());
        for (int i = 0; i < presses; ++i) {
            played.key(QEvent::KeyPress, key);
            played.key(QEvent::KeyRelease, key);
        }
        QCOMPARE(played.game().speed, speed);
        // Every start comes back to 200.
        played.screen->showTutorial();
        QVERIFY(played.pressCard(QStringLiteral("训练说明"), QStringLiteral("好的")));
        QCOMPARE(played.game().speed, 200.0);
    }

    void keysWaitWhileNotPlaying()
    {
        Played played;
        QVERIFY(played.start());
        // While the instructions are up the game does not play, and the keys change neither the
        // speed nor the direction.
        played.screen->showTutorial();
        QVERIFY(!played.game().isPlaying);
        played.key(QEvent::KeyPress, Qt::Key_Up);
        played.key(QEvent::KeyPress, Qt::Key_Left);
        QCOMPARE(played.game().speed, 200.0);
        QVERIFY(!played.game().isMovingLeft);
    }

    // An object touches the skier only when it lies strictly inside the limit. The limit is the
    // sum of the two widths divided by 6 for an obstacle on either axis, and for a cake by 3 along
    // x and 4 along y. With a sum of 120, a cake limit along x is 40: it touches at 39.99 but not
    // at 40.
    void collisionDivisors_data()
    {
        QTest::addColumn<bool>("obstacle");
        QTest::addColumn<bool>("alongX");
        QTest::addColumn<double>("inside"); // how far inside the limit the centres are
        QTest::addColumn<bool>("touching");
        for (bool obstacle : {true, false})
            for (bool alongX : {true, false}) {
                const char* name = obstacle ? "obstacle" : "cake";
                const char* axis = alongX ? "x" : "y";
                QTest::addRow("%s %s just inside", name, axis) << obstacle << alongX << 0.01 << true;
                QTest::addRow("%s %s at the limit", name, axis) << obstacle << alongX << 0.0 << false;
            }
    }
    void collisionDivisors()
    {
        QFETCH(bool, obstacle);
        QFETCH(bool, alongX);
        QFETCH(double, inside);
        QFETCH(bool, touching);
        Played played;
        QVERIFY(played.start());
        SkiGame& game = played.game();
        if (obstacle)
            game._spawnObstacles();
        else
            game._spawnCakes();
        ski_game::TrackObject& object = obstacle ? static_cast<ski_game::TrackObject&>(*game.obstacles.back())
                                                 : static_cast<ski_game::TrackObject&>(*game.cakes.back());
        const double sum = object.size().x() + game.skier->size().x();
        const double limit = alongX ? sum / (obstacle ? 6 : 3) : sum / (obstacle ? 6 : 4);
        // From a skier at the origin the distance is the offset itself, exactly.
        game.skier->setPosition({0, 0});
        // Along y, the object is placed above the skier, at negative y.
        object.setPosition(alongX ? pyrix::Vec2(limit - inside, 0) : pyrix::Vec2(0, -(limit - inside)));
        QCOMPARE(object.isColliding(*game.skier), touching);
    }

    // With both objects on the skier in one frame, the obstacle ends the round first. The cake
    // stays uncollected and only "failed" plays.
    void obstacleBeforeCakeInOneFrame()
    {
        Played played;
        QVERIFY(played.start());
        played.noSpawns();
        SkiGame& game = played.game();
        game._spawnCakes();
        game._spawnObstacles();
        game.cakes.back()->setPosition(game.skier->position());
        game.obstacles.back()->setPosition(game.skier->position());
        game.update(0);
        QVERIFY(!game.isPlaying);
        QCOMPARE(int(game.cakes.size()), 1);
        QCOMPARE(played.window.sound.played, QStringList{"failed"});
        QVERIFY(played.pressCard(QStringLiteral("结果"), QStringLiteral("再来一次")));
        QCOMPARE(played.card(), nullptr);
        // The track is empty again and the skier back in the middle.
        QVERIFY(game.isPlaying && game.cakes.empty() && game.obstacles.empty());
        QCOMPARE(game.skier->position().x(), game.size().x() / 2);
        // "再来一次" clears the track and centres the skier. Objects begin to fall again: none appear
        // by 1.95 s, and one has appeared by 2.05 s.
        played.seconds(1.95);
        QVERIFY(game.cakes.empty() && game.obstacles.empty());
        played.seconds(0.1);
        QCOMPARE(int(game.cakes.size() + game.obstacles.size()), 1);
    }

    void cakeIsCollectedWithABurst()
    {
        Played played;
        QVERIFY(played.start());
        played.noSpawns();
        SkiGame& game = played.game();
        game._spawnCakes();
        game.cakes.back()->setPosition(game.skier->position());
        // Within two zero-length updates, the cake is taken, "success" plays once, and exactly one
        // burst appears, identified by an alpha of 0.7 and a 1×1 size.
        game.update(0);
        game.update(0);
        QVERIFY(game.isPlaying && game.cakes.empty());
        QCOMPARE(played.window.sound.played, QStringList{"success"});
        int bursts = 0;
        for (int i = 0; i < game.children().size(); ++i)
            if (auto* burst = dynamic_cast<FireworkEffect*>(&game.children().at(i)))
                bursts += std::abs(burst->alpha() - 0.7) < 1e-9 && burst->size().x() == 1 && burst->size().y() == 1;
        QCOMPARE(bursts, 1);
    }

    // At speed 200, 0.25 s moves the dashes down by 50 px: half their period.
    void dashesScrollWithTheTrack()
    {
        Played played;
        QVERIFY(played.start());
        played.noSpawns();
        SkiGame& game = played.game();
        game.update(1.0 / 60);
        const QImage before = played.rendered();
        played.seconds(0.25);
        const QImage after = played.rendered();
        // Samples the column 10 px right of each border. Every row from 60 to 399 must match the
        // row 50 px higher in the earlier image.
        const int x = int(game.leftBorder->position().x() + 10);
        const auto black = [](const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
        for (int y = 60; y < 400; ++y) {
            QCOMPARE(black(after, x, y), black(before, x, y - 50));
            // The right border scrolls alike.
            QCOMPARE(black(after, int(game.rightBorder->position().x() + 10), y), black(after, x, y));
        }
        // 50 px of black in every 100, their tops now at 50, 150, ...
        for (int y : {75, 175, 275})
            QVERIFY(black(after, x, y) && !black(after, x, y + 50));
    }

    void skierIsMirroredFacingRight()
    {
        Played played;
        QVERIFY(played.start());
        played.noSpawns();
        SkiGame& game = played.game();
        // Renders the skier's box facing each way. More than 500 pixels must be drawn, over 95% of
        // them must appear again mirrored, and under 90% may stay in place, so a symmetric sprite
        // fails.
        const QRect box = game.skier->toRect().toAlignedRect();
        game.skier->facingRight = false;
        const QImage left = played.rendered().copy(box);
        game.skier->facingRight = true;
        const QImage right = played.rendered().copy(box);
        const QColor background = game.backgroundColor();
        int drawn = 0;
        int mirrored = 0;
        int same = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) {
                const bool l = left.pixelColor(x, y) != background;
                drawn += l;
                mirrored += l && right.pixelColor(box.width() - 1 - x, y) != background;
                same += l && right.pixelColor(x, y) != background;
            }
        QVERIFY(drawn > 500);
        QVERIFY(mirrored > 0.95 * drawn);
        QVERIFY(same < 0.9 * drawn);
        // Drawn in its own colour, pure.
        bool ownColour = false;
        // Requires at least one pixel in the skier's exact colour, with a separate case that
        // accepts pure red when the skier's colour is red.
        for (int y = 0; y < box.height() && !ownColour; ++y)
            for (int x = 0; x < box.width() && !ownColour; ++x)
                ownColour = left.pixelColor(x, y) == game.skier->color() ||
                            (left.pixelColor(x, y) != background && game.skier->color() == QColor(Qt::red) &&
                             left.pixelColor(x, y) == QColor(Qt::red));
        QVERIFY(ownColour);
    }
};

QTEST_MAIN(TestSkiGame)
#include "test_ski_game.moc"
