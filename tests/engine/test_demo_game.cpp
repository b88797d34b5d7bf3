/*
 * Drives the demo window against a FakeClock, so each frame's dt is exactly the time the test
 * advances. Demo builds the game and the window around the same clock; show waits for the window
 * to become active and for the game view to get a render box; tick advances the clock and then
 * ticks the loop's ticker by hand. The tests check the red box's drift, the layout after a resize,
 * steering with the arrow keys after a button click, that keys are let go when a dialog takes the
 * focus, and the colours of the drawn frame.
 */
#include "engine/examples/demo_window.h"
#include "engine/examples/moving_rectangle_game.h"
#include "game_fixture.h"
#include "support/hang_guard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace enginetest;
using pyrixdemo::DemoWindow;
using pyrixdemo::MovingRectangleGame;

namespace {
struct Demo {
    // time is declared before game and window, so it is already constructed when time.clock() is
    // passed to the widget here.
    Demo() : game(std::make_shared<MovingRectangleGame>()), window(game, GameWidget::Options{.clock = time.clock()})
    {
        window.resize(800, 500);
    }
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window) &&
               QTest::qWaitFor([this] { return window.gameWidget().renderBox() != nullptr; }, kittest::kHangGuardMs);
    }
    void tick(double seconds)
    {
        time.advance(seconds);
        // The clock is advanced first, so this tick sees exactly seconds as its dt.
        window.gameWidget().renderBox()->gameLoop()->ticker()->tick();
    }
    double redX() { return game->red().position().x(); }

    FakeClock time;
    std::shared_ptr<MovingRectangleGame> game;
    DemoWindow window;
};
} // namespace

class TestDemoGame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theRedBoxDriftsAtASteadySpeed()
    {
        Demo demo;
        QVERIFY(demo.show());
        const double start = demo.redX();
        demo.tick(0.25);
        // Ticks add up: 0.25 s and then 0.5 s give a total drift of driftSpeed times 0.75.
        QCOMPARE(demo.redX(), start + MovingRectangleGame::driftSpeed * 0.25);
        demo.tick(0.5);
        QCOMPARE(demo.redX(), start + MovingRectangleGame::driftSpeed * 0.75);
    }

    void itIsLaidOutAgainOnResize()
    {
        Demo demo;
        QVERIFY(demo.show());
        const Vec2 before = demo.game->size();
        const Vec2 redBefore = demo.game->red().position();
        demo.window.resize(1000, 700);
        // The resize reaches the game only after events are processed, so this polls until the
        // game's width has changed.
        QTRY_VERIFY_WITH_TIMEOUT(demo.game->size().x() != before.x(), kittest::kHangGuardMs);
        const Vec2 after = demo.game->size();
        QCOMPARE(after, Vec2(demo.window.gameWidget().width(), demo.window.gameWidget().height()));
        // The blue box sits at half the game size, and its size is 40 percent of the width and 50
        // percent of the height.
        QCOMPARE(Vec2(demo.game->blue().position()), after * 0.5);
        QCOMPARE(Vec2(demo.game->blue().size()), Vec2(after.x() * 0.4, after.y() * 0.5));
        // Red's x keeps its share of the width; for example, 100 in a width of 800 becomes 125 in
        // a width of 1000.
        QCOMPARE(demo.game->red().position().x(), redBefore.x() * after.x() / before.x());
    }

    void arrowsSteerAfterAClickOnAButton()
    {
        Demo demo;
        QVERIFY(demo.show());
        QTest::mouseClick(&demo.window.pauseButton(), Qt::LeftButton);
        QVERIFY(demo.game->paused());
        QTest::mouseClick(&demo.window.pauseButton(), Qt::LeftButton);
        QVERIFY(!demo.game->paused());
        // After the button clicks the focus is back on the game view, so the arrow keys below
        // reach the game.
        QVERIFY(demo.window.gameWidget().hasFocus());
        const double start = demo.redX();
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Right);
        demo.tick(0.5);
        QCOMPARE(demo.redX(), start + (MovingRectangleGame::driftSpeed + MovingRectangleGame::steerSpeed) * 0.5);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Right);
        demo.tick(0.5);
        // The first 0.5 s drifts and steers, the second only drifts: driftSpeed times 1 plus
        // steerSpeed times 0.5.
        QCOMPARE(demo.redX(), start + MovingRectangleGame::driftSpeed + MovingRectangleGame::steerSpeed * 0.5);
    }

    void noKeyStaysHeldAfterADialogTookTheFocus()
    {
        Demo demo;
        QVERIFY(demo.show());
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(demo.game->steering(), Vec2(-1, 0));
        QTest::mouseClick(&demo.window.dialogButton(), Qt::LeftButton);
        QVERIFY(demo.window.dialogField().hasFocus());
        // Opening the dialog moves the focus away, which empties the held keys and zeroes the
        // steering, so the later release goes to the dialog's field.
        QVERIFY(demo.window.gameWidget().heldKeys().isEmpty());
        QCOMPARE(demo.game->steering(), Vec2(0, 0));
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Left);
        const double start = demo.redX();
        demo.tick(0.5);
        // With no key held, the 0.5 s after the dialog opened adds only drift.
        QCOMPARE(demo.redX(), start + MovingRectangleGame::driftSpeed * 0.5);
        demo.window.closeDialog();
        QVERIFY(demo.window.gameWidget().hasFocus());
    }

    void redOverBlueOnMagentaIsBlackWhereTheyOverlap()
    {
        Demo demo;
        QVERIFY(demo.show());
        const QImage shot = demo.window.gameWidget().grab().toImage();
        const QRectF red = demo.game->red().toRect();
        const QRectF blue = demo.game->blue().toRect();
        const QRectF both = red.intersected(blue);
        QVERIFY(!both.isEmpty());
        auto at = [&](QPointF p) { return QColor(shot.pixel(p.toPoint())).rgb(); };
        // Where red and blue overlap the pixel is black, each box alone shows its own colour, and
        // the corner shows the magenta background.
        QCOMPARE(at(both.center()), qRgb(0, 0, 0));
        QCOMPARE(at(QPointF(red.left() + 2, red.center().y())), qRgb(255, 0, 0));
        QCOMPARE(at(QPointF(blue.right() - 2, blue.center().y())), qRgb(0, 0, 255));
        QCOMPARE(at(QPointF(2, 2)), qRgb(255, 0, 255));
    }
};

QTEST_MAIN(TestDemoGame)
#include "test_demo_game.moc"
