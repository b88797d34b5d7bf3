// Balloon shooting as a patient plays it: real key events into the real game
// view (a held space as X11 sends it), pellets and the mouse moved through
// update(dt), the cooldown on the screen's clock and the balloon timer on the
// game's timers, both moved by the test.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/components/plain_card.h"
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/shoot_balloon_widget.h"
#include "games/kit/firework_component.h"
#include "simultaneous_fixture.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>

using shoot_balloon_sv::Balloon;
using shoot_balloon_sv::Bullet;
using shoot_balloon_sv::ShootBalloonGame;
using shoot_balloon_sv::ShootBalloonWidget;

namespace {

struct Played : simultaneoustest::Played<ShootBalloonWidget> {
    // Up to the instructions.
    bool open() { return simultaneoustest::Played<ShootBalloonWidget>::open() && instructionsShown(); }
    // Milliseconds on the screen's clock.
    qint64 now() const { return *window.clockUs / 1000; }
    void setNow(qint64 ms) { *window.clockUs = ms * 1000; }
    void key(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(),
                        autoRepeat);
        QApplication::sendEvent(screen->gameView(), &event);
    }
    std::shared_ptr<Balloon> balloonAt(pyrix::Vec2 centre)
    {
        game().spawnBalloon();
        auto balloon = game().balloons.back();
        balloon->setPosition(centre);
        return balloon;
    }
    void clearBalloons()
    {
        for (const auto& balloon : game().balloons)
            balloon->removeFromParent();
        game().balloons.clear();
    }
    std::shared_ptr<Bullet> pelletAt(pyrix::Vec2 centre)
    {
        auto bullet = std::make_shared<Bullet>(centre);
        game().add(bullet);
        game().bullets.push_back(bullet);
        return bullet;
    }
    simultaneously_view::PlainCard* card() const { return slot<simultaneously_view::PlainCard>(); }
};

} // namespace

class TestShootBalloon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openingScene()
    {
        Played played;
        QVERIFY(played.open());
        ShootBalloonGame& game = played.game();
        const QSizeF canvas = played.screen->gameView()->size();
        QCOMPARE(game.gameArea, QRectF(0.125 * canvas.width(), 0.125 * canvas.height(), 0.75 * canvas.width(),
                                       0.75 * canvas.height()));
        QCOMPARE(game.balloonArea.left(), game.gameArea.left() + 0.4 * game.gameArea.width());
        QCOMPARE(pyrix::Vec2(game.mouse->position()),
                 pyrix::Vec2(game.gameArea.left() + 50, game.gameArea.center().y()));
        QCOMPARE(int(game.balloons.size()), 5);
        for (const auto& balloon : game.balloons) {
            const double s = balloon->size().x();
            QVERIFY(s >= 30 && s < 60);
            QVERIFY(game.balloonArea.contains(balloon->toRect()));
        }
        // Keys do nothing before "开始训练".
        played.key(QEvent::KeyPress, Qt::Key_Space);
        played.key(QEvent::KeyPress, Qt::Key_Up);
        QVERIFY(game.bullets.empty());
        QVERIFY(!game.isMovingUp);
        QVERIFY(!game.isBalloonTimerRunning());
    }

    // Space held: one press, then X11's repeat pairs every 33 ms; the game view
    // drops the repeat releases, so every repeat press re-tests the held set.
    void heldSpaceFiresTwiceASecond()
    {
        Played played;
        QVERIFY(played.start());
        ShootBalloonGame& game = played.game();
        played.clearBalloons();
        std::vector<qint64> shots;
        const auto count = [&] {
            if (played.played("shoot") > int(shots.size()))
                shots.push_back(played.now());
        };
        played.key(QEvent::KeyPress, Qt::Key_Space);
        count();
        QCOMPARE(int(shots.size()), 1);
        for (int i = 0; i < 90; ++i) {
            // The cooldown's clock only: the balloon timer stays where it is.
            played.window.advanceClock(33);
            played.key(QEvent::KeyRelease, Qt::Key_Space, true);
            played.key(QEvent::KeyPress, Qt::Key_Space, true);
            count();
        }
        QCOMPARE(int(shots.size()), 6);
        for (size_t i = 1; i < shots.size(); ++i) {
            QVERIFY(shots[i] - shots[i - 1] >= 500);
            QVERIFY(shots[i] - shots[i - 1] < 533);
        }
        // Every pellet left from the mouse and flies right, then leaves past the right edge.
        QCOMPARE(int(game.bullets.size()), 6);
        QCOMPARE(game.bullets.front()->position().y(), game.mouse->position().y());
        played.key(QEvent::KeyRelease, Qt::Key_Space);
        for (int i = 0; i < 200; ++i)
            game.update(1.0 / 60);
        QVERIFY(game.bullets.empty());
        QCOMPARE(played.played("success"), 0);
    }

    // The cooldown runs on the monotonic clock: the first shot always fires, even
    // on a clock that reads zero.
    void firstShotAlwaysFires()
    {
        Played played;
        QVERIFY(played.start());
        played.setNow(0);
        played.game().shoot();
        QCOMPARE(played.played("shoot"), 1);
        played.setNow(499);
        played.game().shoot();
        QCOMPARE(played.played("shoot"), 1);
        played.setNow(500);
        played.game().shoot();
        QCOMPARE(played.played("shoot"), 2);
    }

    void mouseStopsInside_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("inset");
        QTest::newRow("up") << int(Qt::Key_Up) << 30.0;
        QTest::newRow("down") << int(Qt::Key_Down) << -30.0;
    }
    void mouseStopsInside()
    {
        QFETCH(int, key);
        QFETCH(double, inset);
        Played played;
        QVERIFY(played.start());
        ShootBalloonGame& game = played.game();
        const double x = game.mouse->position().x();
        const double y0 = game.mouse->position().y();
        played.key(QEvent::KeyPress, key);
        game.update(0.1);
        QVERIFY(std::abs(std::abs(game.mouse->position().y() - y0) - 30) < 1e-9);
        for (int i = 0; i < 300; ++i)
            game.update(1.0 / 60);
        const double limit = inset > 0 ? game.gameArea.top() + inset : game.gameArea.bottom() + inset;
        QCOMPARE(game.mouse->position().y(), limit);
        QCOMPARE(game.mouse->position().x(), x);
        played.key(QEvent::KeyRelease, key);
        QVERIFY(!game.isMovingUp && !game.isMovingDown);
    }

    void pelletPopsTheFirstSpawned()
    {
        Played played;
        QVERIFY(played.start());
        ShootBalloonGame& game = played.game();
        played.clearBalloons();
        const pyrix::Vec2 centre(game.balloonArea.center().x(), game.balloonArea.center().y());
        const auto older = played.balloonAt(centre + pyrix::Vec2(4, 0));
        const auto newer = played.balloonAt(centre);
        const auto spare = played.balloonAt(pyrix::Vec2(game.balloonArea.left() + 40, game.balloonArea.top() + 40));
        played.pelletAt(centre);
        game.update(0);
        QCOMPARE(int(game.balloons.size()), 2);
        QCOMPARE(game.balloons.front(), newer);
        QVERIFY(game.bullets.empty());
        QCOMPARE(played.played("success"), 1);
        game.update(0);
        int bursts = 0;
        for (int i = 0; i < game.children().size(); ++i)
            if (auto* burst = dynamic_cast<FireworkEffect*>(&game.children().at(i)))
                bursts += burst->alpha() == 0.7 && pyrix::Vec2(burst->position()) == pyrix::Vec2(older->position());
        QCOMPARE(bursts, 1);
        // Just outside width/2 + 5 of a balloon a pellet flies on.
        played.pelletAt(pyrix::Vec2(spare->position()) + pyrix::Vec2(0, spare->size().x() / 2 + 5 + 0.01));
        game.update(0);
        QCOMPARE(int(game.balloons.size()), 2);
        QCOMPARE(int(game.bullets.size()), 1);
    }

    // Ten live balloons: a tick adds nothing; after a hit the next tick adds one.
    void capOfTenOnTheTimer()
    {
        Played played;
        QVERIFY(played.start());
        ShootBalloonGame& game = played.game();
        for (int i = 0; i < 12; ++i)
            game.spawnBalloon();
        QCOMPARE(int(game.balloons.size()), 10);
        played.advance(ShootBalloonGame::kSpawnMs + 100);
        QCOMPARE(int(game.balloons.size()), 10);
        played.pelletAt(pyrix::Vec2(game.balloons.front()->position()));
        game.update(0);
        QCOMPARE(int(game.balloons.size()), 9);
        played.advance(ShootBalloonGame::kSpawnMs - 100 - 1);
        QCOMPARE(int(game.balloons.size()), 9);
        played.advance(1);
        QCOMPARE(int(game.balloons.size()), 10);
    }

    // Every balloon shot: play stops, the card comes once, and "重新开始" deals
    // the opening scene with the mouse standing still, even if an arrow was let
    // go under the card.
    void completionAndRestart()
    {
        Played played;
        QVERIFY(played.start());
        ShootBalloonGame& game = played.game();
        played.key(QEvent::KeyPress, Qt::Key_Up);
        QVERIFY(game.isMovingUp);
        for (const auto& balloon : std::vector(game.balloons))
            played.pelletAt(pyrix::Vec2(balloon->position()));
        game.update(0);
        QVERIFY(game.balloons.empty());
        QVERIFY(!game.isPlaying);
        QVERIFY(!game.isBalloonTimerRunning());
        QVERIFY(played.card());
        QVERIFY(simultaneoustest::hasLabel(played.card(), QStringLiteral("恭喜完成训练！")));
        QVERIFY(simultaneoustest::hasLabel(played.card(), QStringLiteral("要重新开始吗？")));
        QCOMPARE(played.card()->style().color, QColor::fromRgba(0xFF4CAF50));
        const auto* shown = played.card();
        game.update(0.1);
        QCOMPARE(played.card(), shown);
        // Let go under the card: not seen by the game.
        played.key(QEvent::KeyRelease, Qt::Key_Up);
        QVERIFY(game.isMovingUp);

        QPushButton* again = played.card()->findChild<QPushButton*>();
        QVERIFY(again && again->text() == QStringLiteral("重新开始"));
        kittest::clickCentreOf(again);
        QVERIFY(!played.card());
        QVERIFY(game.isPlaying);
        QVERIFY(game.isBalloonTimerRunning());
        QCOMPARE(int(game.balloons.size()), 5);
        const double y = game.mouse->position().y();
        QCOMPARE(y, game.gameArea.center().y());
        game.update(0.5);
        QCOMPARE(game.mouse->position().y(), y);
    }

    // The screen closed while the balloon timer runs: no tick reaches the game.
    void closedWithTheTimerRunning()
    {
        auto played = std::make_unique<Played>();
        QVERIFY(played->start());
        const std::shared_ptr<pyrix::PyrixGame> kept = played->screen->gameView()->gamePtr();
        auto* game = static_cast<ShootBalloonGame*>(kept.get());
        QVERIFY(game->isBalloonTimerRunning());
        delete played->screen;
        QVERIFY(!game->isBalloonTimerRunning());
        const size_t balloons = game->balloons.size();
        game->timers().advance(ShootBalloonGame::kSpawnMs + 200);
        QCOMPARE(game->balloons.size(), balloons);
    }

    // The lane line's dashes: 10 px of black from each 15 px step, 5 px of
    // background between, read down the line below its first dash.
    void laneDashesAreTenOnFiveOff()
    {
        Played played;
        QVERIFY(played.open());
        ShootBalloonGame& game = played.game();
        played.clearBalloons();
        game.update(0);
        const QImage image = played.rendered();
        const QRectF area = game.gameArea;
        const int x = int(game.balloonArea.left());
        const int top = int(area.top());
        int periods = 0;
        for (int start = top + 15; start + 15 < int(area.bottom()) - 2; start += 15, ++periods) {
            QString column;
            for (int y = start - 2; y < start + 15; ++y)
                column += image.pixel(x, y) == 0xFF000000u ? u'#' : u'.';
            QCOMPARE(column, QStringLiteral("..##########....."));
        }
        QVERIFY(periods > 20);
    }

    // The frame and the dashed lane line in black, the mouse red, the pellets red.
    void drawnScene()
    {
        Played played;
        QVERIFY(played.start());
        ShootBalloonGame& game = played.game();
        played.clearBalloons();
        played.pelletAt(pyrix::Vec2(game.gameArea.left() + 200, game.gameArea.top() + 100));
        game.update(0);
        const QImage image = played.rendered();
        const QRectF area = game.gameArea;
        QCOMPARE(image.pixel(int(area.center().x()), int(area.top())), 0xFF000000u);
        QCOMPARE(image.pixel(int(area.left()), int(area.center().y())), 0xFF000000u);
        const int lane = int(game.balloonArea.left());
        QCOMPARE(image.pixel(lane, int(area.top() + 5)), 0xFF000000u);
        QCOMPARE(image.pixel(lane, int(area.top() + 12)), game.backgroundColor().rgba());
        QCOMPARE(image.pixel(int(area.left() + 200), int(area.top() + 100)), 0xFFFF0000u);
        const QRect mouse = game.mouse->toRect().toAlignedRect();
        int red = 0;
        for (int y = mouse.top(); y <= mouse.bottom(); ++y)
            for (int x = mouse.left(); x <= mouse.right(); ++x)
                red += image.pixel(x, y) == 0xFFFF0000u;
        QVERIFY(red > 200);
    }
};

QTEST_MAIN(TestShootBalloon)
#include "test_shoot_balloon.moc"
