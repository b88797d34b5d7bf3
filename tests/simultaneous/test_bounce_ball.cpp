// The brick breaker as a patient plays it: real key events into the real game
// view, real clicks on the cards and dialogs, time moved through update(dt).

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_widget.h"
#include "games/kit/overlay_message.h"
#include "simultaneous_fixture.h"

#include <QKeyEvent>
#include <QtTest>
#include <cmath>

using bounce_ball::BounceBallGame;
using bounce_ball::BounceBallSVWidget;

namespace {

using simultaneoustest::kTutorialLine;

// The shared fixture, with helpers that set the ball, send keys and clear the bricks for this
// game.
struct Played : simultaneoustest::Played<BounceBallSVWidget> {
    // A null result means no card is on screen; the tests check for null after a card's button is
    // clicked.
    OverlayMessage* card() const { return slot<OverlayMessage>(); }

    // The ball parked where it meets nothing, so that only the paddle is watched.
    void parkBall()
    {
        game().ball->setPosition({game().gameArea.center().x(), game().gameArea.center().y()});
        // With zero velocity the ball stays where it was parked through each update the test
        // makes.
        game().ball->velocity = {0, 0};
    }
    // QApplication::sendEvent delivers the event to the view at once and does not go through
    // keyboard focus, so keys reach the game even when another widget has focus.
    void key(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(view(), &event);
    }
    // The first brick alone left, the ball sitting on it.
    void lastBrickHit()
    {
        auto& bricks = game().bricks;
        // The loop starts at 1, so the first brick is the one kept; the resize then trims the
        // vector to match what is left in the scene.
        for (size_t i = 1; i < bricks.size(); ++i)
            bricks[i]->removeFromParent();
        bricks.resize(1);
        const auto& brick = bricks.front();
        // Placed a third of a brick's height above its centre and moving up, the ball overlaps the
        // brick; update(0) then settles the hit without moving anything.
        game().ball->setPosition({brick->position().x(), brick->position().y() - brick->size().y() / 3});
        game().ball->velocity = {0, -100};
        game().update(0);
    }
};

// The key sequences the paddle test's data rows choose from.
enum class Keys { right, left, both, rightReleased, repeatPair };

} // namespace

class TestBounceBall : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Holding both arrows, or pressing and releasing right, leaves the paddle still; an
    // auto-repeat release and press pair must not break a held key.
    void paddleFollowsTheArrows_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<double>("direction");
        QTest::newRow("right held") << Keys::right << 1.0;
        QTest::newRow("left held") << Keys::left << -1.0;
        QTest::newRow("both held") << Keys::both << 0.0;
        QTest::newRow("right pressed and released") << Keys::rightReleased << 0.0;
        QTest::newRow("right held through an auto-repeat pair") << Keys::repeatPair << 1.0;
    }
    void paddleFollowsTheArrows()
    {
        QFETCH(Keys, keys);
        QFETCH(double, direction);
        Played played;
        QVERIFY(played.start());
        played.parkBall();
        const auto press = [&](int key) { played.key(QEvent::KeyPress, key); };
        switch (keys) {
        case Keys::right: press(Qt::Key_Right); break;
        case Keys::left: press(Qt::Key_Left); break;
        case Keys::both: press(Qt::Key_Left); press(Qt::Key_Right); break;
        case Keys::rightReleased:
            press(Qt::Key_Right);
            played.key(QEvent::KeyRelease, Qt::Key_Right);
            break;
        case Keys::repeatPair:
            press(Qt::Key_Right);
            // Auto-repeat sends a release and a press, both marked as repeats, while the key stays
            // held; the game must go on treating right as held.
            played.key(QEvent::KeyRelease, Qt::Key_Right, true);
            played.key(QEvent::KeyPress, Qt::Key_Right, true);
            break;
        }
        const double x0 = played.game().paddle->position().x();
        // Fifteen steps of 0.01 s make 0.15 s of play.
        for (int i = 0; i < 15; ++i)
            played.game().update(0.01);
        const double a = played.game().gameArea.width();
        QCOMPARE(played.game().paddleSpeed, 0.8 * a);
        // With an area width a of 864, right held moves the paddle 0.8 × 864 × 0.15 = 103.68 px;
        // left held gives the negative of that, and the still cases give 0.
        QVERIFY(std::abs(played.game().paddle->position().x() - x0 - direction * 0.8 * a * 0.15) < 1e-6);
    }

    // In both rows the area is 4:3 and spans 90% of the canvas's limiting side: 720 high gives 648
    // by 864, and 600 wide gives 540 by 405.
    void areaIsFourByThree_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QSizeF>("area");
        QTest::newRow("16:9") << QSize(1280, 720) << QSizeF(1.2 * 720, 648);
        QTest::newRow("tall") << QSize(600, 900) << QSizeF(540, 405);
    }
    void areaIsFourByThree()
    {
        QFETCH(QSize, canvas);
        QFETCH(QSizeF, area);
        Played played;
        // The window and navigator are resized before start, so the game's area is laid out for
        // this canvas.
        played.window.window.resize(canvas);
        played.window.navigator->setGeometry(0, 0, canvas.width(), canvas.height());
        QVERIFY(played.start());
        const QRectF got = played.game().gameArea;
        QVERIFY(std::abs(got.width() - area.width()) < 1e-6 && std::abs(got.height() - area.height()) < 1e-6);
        // The area is centred on the canvas in both rows.
        QCOMPARE(got.center(), QPointF(canvas.width() / 2.0, canvas.height() / 2.0));
    }

    void collisions_data()
    {
        QTest::addColumn<QString>("against");
        QTest::addColumn<QPointF>("offset"); // from the lifted box's centre, in half sizes (x) and radii (y)
        QTest::addColumn<QPointF>("velocity");
        QTest::addColumn<QPointF>("expected"); // in units of the ball's speed, NaN keeps the input
        const double nan = std::nan("");
        // √0.5 ≈ 0.7071, so (r2, −r2) is a unit vector 45° to the right of straight up.
        const double r2 = std::sqrt(0.5);
        QTest::newRow("paddle centre: straight up") << "paddle" << QPointF(0, -1) << QPointF(0, 100) << QPointF(0, -1);
        QTest::newRow("paddle end: 45 degrees") << "paddle" << QPointF(1, -1) << QPointF(0, 100) << QPointF(r2, -r2);
        QTest::newRow("paddle left end: 45 degrees left")
            << "paddle" << QPointF(-1, -1) << QPointF(0, 100) << QPointF(-r2, -r2);
        // A side hit reverses only the horizontal component, and a hit from below reverses only
        // the vertical one; the NaN parts expect the incoming value unchanged.
        QTest::newRow("brick side") << "brick" << QPointF(-1, 0) << QPointF(100, 50) << QPointF(-1, nan);
        QTest::newRow("brick from below") << "brick" << QPointF(0, 1) << QPointF(50, -100) << QPointF(nan, 1);
    }
    void collisions()
    {
        QFETCH(QString, against);
        QFETCH(QPointF, offset);
        QFETCH(QPointF, velocity);
        QFETCH(QPointF, expected);
        Played played;
        QVERIFY(played.start());
        BounceBallGame& game = played.game();
        const pyrix::PositionComponent& target =
            against == "paddle" ? static_cast<pyrix::PositionComponent&>(*game.paddle)
                                : *game.bricks[game.bricks.size() - BounceBallGame::gridOf(game.level).columns];
        const double w = target.size().x();
        const double h = target.size().y();
        const double r = game.ball->radius;
        // Half a radius into the lifted box's edge on the side the offset names; the
        // brick is the first of the bottom row, with no neighbour on its left.
        const double x = target.position().x() + offset.x() * (w / 2 + (offset.y() == 0 ? r / 2 : 0));
        // The box is lifted a third of its height above its position; on the paddle's centre row
        // the ball sits at h/3 + h/2 + r/2 above the paddle's position.
        const double y = target.position().y() - h / 3 + offset.y() * (h / 2 + r / 2);
        game.ball->setPosition({x, y});
        game.ball->velocity = {velocity.x(), velocity.y()};
        const size_t bricks = game.bricks.size();
        // update(0) settles the collision without moving anything, so only the velocity and the
        // brick count change.
        game.update(0);
        const double s = game.ball->speed;
        // Expected parts are fractions of the ball's speed after the update; NaN keeps the
        // velocity the test gave.
        const double vx = std::isnan(expected.x()) ? velocity.x() : expected.x() * s;
        const double vy = std::isnan(expected.y()) ? velocity.y() : expected.y() * s;
        QVERIFY2(std::abs(game.ball->velocity.x() - vx) < 1e-6 && std::abs(game.ball->velocity.y() - vy) < 1e-6,
                 qPrintable(QStringLiteral("(%1, %2)").arg(game.ball->velocity.x()).arg(game.ball->velocity.y())));
        // A brick hit removes exactly one brick; a paddle hit removes none.
        QCOMPARE(game.bricks.size(), against == "brick" ? bricks - 1 : bricks);
    }

    void twoBricksInOneFrameOnlyTheFirstGoes()
    {
        Played played;
        QVERIFY(played.start());
        BounceBallGame& game = played.game();
        const auto first = game.bricks[0];
        const auto second = game.bricks[1];
        // In the 4 px gap between the first two bricks of the top row: the ball touches both.
        const double x = (first->position().x() + first->size().x() / 2 + second->position().x() -
                          second->size().x() / 2) / 2;
        game.ball->setPosition({x, first->position().y() - first->size().y() / 3});
        game.ball->velocity = {100, -100};
        QVERIFY(game.ball->checkCollision(*second));
        // The velocity is set again after the check, so the update starts from (100, −100)
        // whatever the check did.
        game.ball->velocity = {100, -100};
        const size_t count = game.bricks.size();
        game.update(0);
        // Only one brick goes in this frame: the first, so the second now heads the list; a single
        // success sound is played.
        QCOMPARE(game.bricks.size(), count - 1);
        QCOMPARE(game.bricks.front(), second);
        QCOMPARE(played.window.sound.played, QStringList{"success"});
        // The next frame takes the second one.
        game.update(0);
        QVERIFY(!first->parent());
        QVERIFY(game.bricks.empty() || game.bricks.front() != second);
    }

    // Only the ball's centre is compared with the bottom: the game ends only once the centre is
    // strictly below it, even if the edge already is.
    void bottomTestUsesTheBallsCentre_data()
    {
        QTest::addColumn<double>("below");
        QTest::addColumn<bool>("over");
        QTest::newRow("centre just above the bottom, edge below") << -0.5 << false;
        QTest::newRow("centre on the bottom") << 0.0 << false;
        QTest::newRow("centre just below the bottom") << 0.5 << true;
    }
    void bottomTestUsesTheBallsCentre()
    {
        QFETCH(double, below);
        QFETCH(bool, over);
        Played played;
        QVERIFY(played.start());
        BounceBallGame& game = played.game();
        // Three radii in from the left edge, so the left wall is not touched.
        game.ball->setPosition({game.gameArea.left() + 3 * game.ball->radius, game.gameArea.bottom() + below});
        game.ball->velocity = {0, 0};
        game.update(0);
        QCOMPARE(game.isPlaying, !over);
        QCOMPARE(played.screen->statusValue(), over ? QStringLiteral("训练结束") : QStringLiteral("第1关开始"));
    }

    void brickLayouts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("1") << 1 << 2 << 2;
        QTest::newRow("2") << 2 << 3 << 4;
        QTest::newRow("3") << 3 << 4 << 6;
        QTest::newRow("4") << 4 << 4 << 8;
    }
    void brickLayouts()
    {
        QFETCH(int, level);
        QFETCH(int, rows);
        QFETCH(int, columns);
        Played played;
        QVERIFY(played.start());
        BounceBallGame& game = played.game();
        game.level = level;
        game.initializeBricks();
        QCOMPARE(int(game.bricks.size()), rows * columns);
        const QRectF area = game.gameArea;
        // Width and height of a brick net of its 4 px gap: on an 864 by 648 area, level 1 gives c
        // = 0.8 × 864 / 2 − 4 = 341.6 and d = 0.3 × 648 / 2 − 4 = 93.2.
        const double c = 0.8 * area.width() / columns - 4;
        const double d = 0.3 * area.height() / rows - 4;
        int red = 0;
        for (int i = 0; i < rows * columns; ++i) {
            const auto& brick = game.bricks[i];
            // Bricks start 10% of the area in from its left and top, and each step moves on by one
            // brick plus its gap.
            const QPointF centre(area.left() + 0.1 * area.width() + c / 2 + (i % columns) * (c + 4),
                                 area.top() + 0.1 * area.height() + d / 2 + (i / columns) * (d + 4));
            QVERIFY(std::abs(brick->position().x() - centre.x()) < 1e-6);
            QVERIFY(std::abs(brick->position().y() - centre.y()) < 1e-6);
            QCOMPARE(brick->size().x(), c);
            red += brick->color == QColor(Qt::red);
            QVERIFY(brick->color == QColor(Qt::red) || brick->color == QColor(Qt::blue));
        }
        // Every brick is red or blue, and exactly half of them are red.
        QCOMPARE(red, rows * columns / 2);
    }

    // Drawn pure, with no blending, at their offsets: the brick at (w/2 − 2, 2),
    // ball and paddle half a size above their box's centre.
    void drawingOffsetsByPixels()
    {
        Played played;
        QVERIFY(played.start());
        BounceBallGame& game = played.game();
        played.parkBall();
        game.update(0);
        const QImage image = played.rendered();
        const auto& brick = game.bricks.front();
        const double w = brick->size().x();
        const double h = brick->size().y();
        // A point 2 px left of the brick's centre and 2 px below the top of its box lies inside
        // the drawn rectangle.
        const QPointF drawn(brick->position().x() - 2, brick->position().y() - h / 2 + 2);
        QCOMPARE(image.pixelColor(drawn.toPoint()), brick->color);
        // The drawn rectangle's left edge is 2 px left of the box, its bottom 2 px above its centre.
        QCOMPARE(image.pixelColor(QPoint(int(brick->position().x() - w / 2 - 1), int(drawn.y()))), brick->color);
        // Four pixels below the brick's centre, nothing of the brick is drawn.
        QCOMPARE(image.pixelColor(QPoint(int(brick->position().x()), int(brick->position().y() + 4))),
                 game.backgroundColor());
        const auto& ball = game.ball;
        // The ball's top point is red, but half a radius below its centre only the background
        // shows.
        QCOMPARE(image.pixelColor(QPointF(ball->position().x(), ball->position().y() - ball->radius).toPoint()),
                 QColor(Qt::red));
        QCOMPARE(image.pixelColor(QPointF(ball->position().x(), ball->position().y() + 0.5 * ball->radius).toPoint()),
                 game.backgroundColor());
        const auto& paddle = game.paddle;
        const QPointF paddleDrawn(paddle->position().x(), paddle->position().y() - paddle->size().y() / 2);
        // The paddle's top edge is blue, while 2 px below its centre the background shows.
        QCOMPARE(image.pixelColor(paddleDrawn.toPoint()), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(QPointF(paddle->position().x(), paddle->position().y() + 2).toPoint()),
                 game.backgroundColor());
    }

    // A lost ball goes back to level 1 with 4 bricks; levels 1 and 3 lead on to the next grid,
    // with 12 and 32 bricks; clearing level 4 restarts at level 1.
    void cardsThroughTheirButtons_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("lose");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("nextLevel");
        QTest::addColumn<int>("nextBricks");
        QTest::newRow("ball lost") << 2 << true << "训练结束" << "再来一次" << 1 << 4;
        QTest::newRow("level 1 cleared") << 1 << false << "恭喜过关！" << "下一关" << 2 << 12;
        QTest::newRow("level 3 cleared") << 3 << false << "恭喜过关！" << "下一关" << 4 << 32;
        QTest::newRow("level 4 cleared") << 4 << false << "恭喜通关！" << "重新开始" << 1 << 4;
    }
    void cardsThroughTheirButtons()
    {
        QFETCH(int, level);
        QFETCH(bool, lose);
        QFETCH(QString, title);
        QFETCH(QString, button);
        QFETCH(int, nextLevel);
        QFETCH(int, nextBricks);
        Played played;
        QVERIFY(played.start());
        BounceBallGame& game = played.game();
        game.level = level;
        game.initializeBricks();
        if (lose) {
            // One pixel below the bottom, the ball's centre is past it, so the round is lost on
            // this update.
            game.ball->setPosition({game.gameArea.center().x(), game.gameArea.bottom() + 1});
            game.update(0);
        } else {
            played.lastBrickHit();
        }
        QVERIFY(!game.isPlaying);
        QVERIFY(played.card());
        QCOMPARE(played.card()->title(), title);
        // Only the card for clearing level 4 carries a message.
        QCOMPARE(played.card()->message().has_value(), title == QStringLiteral("恭喜通关！"));
        QCOMPARE(played.window.sound.played.last(), lose ? QStringLiteral("defeat") : QStringLiteral("victory"));
        // The card's first button is its only way forward here; the card then goes and play
        // resumes at the next level.
        kittest::clickCentreOf(played.card()->buttons().at(0));
        QVERIFY(!played.card());
        QVERIFY(game.isPlaying);
        QCOMPARE(game.level, nextLevel);
        QCOMPARE(int(game.bricks.size()), nextBricks);
        QCOMPARE(played.screen->statusValue(), QStringLiteral("第%1关开始").arg(nextLevel));
        // Served again from above the middle of the bottom, upwards within 30°.
        const auto& ball = game.ball;
        QCOMPARE(ball->position().y(), game.gameArea.bottom() - 60);
        // A horizontal part of at most half the speed keeps the serve within 30° of straight up,
        // since sin 30° = 0.5.
        QVERIFY(ball->velocity.y() < 0 && std::abs(ball->velocity.x()) <= 0.5 * ball->speed + 1e-9);
        // The view takes the focus back, so arrow keys go to the game again.
        QVERIFY(played.screen->gameView()->hasFocus());
    }

    // The release made under the dialog reaches the game through the view's focus loss.
    void arrowReleasedUnderTheDialogStopsThePaddle()
    {
        Played played;
        QVERIFY(played.start());
        played.parkBall();
        QTest::keyPress(played.view(), Qt::Key_Right);
        played.game().update(0.1);
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.window.card(kTutorialLine));
        QVERIFY(!played.game().isPlaying);
        // The release goes to whichever widget has focus under the dialog, not to the view, so the
        // view learns of it only by losing focus.
        QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : &played.window.window,
                          Qt::Key_Right);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("继续训练")));
        QVERIFY(played.game().isPlaying);
        const double x = played.game().paddle->position().x();
        played.game().update(0.2);
        // After resuming, 0.2 s passes with the paddle still, so right is no longer held.
        QCOMPARE(played.game().paddle->position().x(), x);
    }

    void tutorialDuringPlayRestarts()
    {
        Played played;
        QVERIFY(played.start());
        // The level is raised to 3 first, so the restart is seen going back to level 1 with its 4
        // bricks.
        played.game().level = 3;
        played.game().initializeBricks();
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("重新开始")));
        QVERIFY(played.game().isPlaying);
        QCOMPARE(played.game().level, 1);
        QCOMPARE(int(played.game().bricks.size()), 4);
    }
};

QTEST_MAIN(TestBounceBall)
#include "test_bounce_ball.moc"
