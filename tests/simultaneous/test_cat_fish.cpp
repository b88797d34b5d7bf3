// Catching mushrooms as a patient plays it: real key events into the real game
// view, the dialogs answered by clicking, time moved through update(dt) and
// the blinking read off rendered pixels.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_widget.h"
#include "games/kit/firework_component.h"
#include "simultaneous_fixture.h"

#include <QKeyEvent>
#include <QtTest>
#include <cmath>

using cat_fish::CatFishGame;
using cat_fish::CatFishWidget;
using cat_fish::FishComponent;

namespace {

using simultaneoustest::kTutorialLine;

struct Played : simultaneoustest::Played<CatFishWidget> {
    void key(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(view(), &event);
    }
    // No mushroom comes by itself.
    void noSpawns() { game().nextSpawnInterval = 1e9; }
    std::shared_ptr<FishComponent> mushroomAt(QPointF topLeft)
    {
        game().spawnFish();
        auto fish = game().fishes.back();
        fish->setPosition({topLeft.x(), topLeft.y()});
        return fish;
    }
    int fireworksAt(QPointF centre) const
    {
        int count = 0;
        for (int i = 0; i < game().children().size(); ++i) {
            auto* burst = dynamic_cast<FireworkEffect*>(&game().children().at(i));
            count += burst && std::abs(burst->position().x() - centre.x()) < 1e-9 &&
                     std::abs(burst->position().y() - centre.y()) < 1e-9 &&
                     burst->size().x() == 100 && burst->size().y() == 100;
        }
        return count;
    }
};

// Whether anything but the background is drawn inside the box.
bool drawnIn(const QImage& image, QRectF box, QColor background)
{
    const QRect pixels = box.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixelColor(x, y) != background)
                return true;
    return false;
}

enum class Keys { right, left, both, repeatPair };

} // namespace

class TestCatFish : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catFollowsTheArrows_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<double>("direction");
        QTest::newRow("right held") << Keys::right << 1.0;
        QTest::newRow("left held") << Keys::left << -1.0;
        QTest::newRow("both held") << Keys::both << 0.0;
        QTest::newRow("left held through an auto-repeat pair") << Keys::repeatPair << -1.0;
    }
    void catFollowsTheArrows()
    {
        QFETCH(Keys, keys);
        QFETCH(double, direction);
        Played played;
        QVERIFY(played.start());
        played.noSpawns();
        // The screen gave the cat its speed after the first frame.
        QCOMPARE(cat_fish::catSpeed, played.screen->width() / 1.5);
        switch (keys) {
        case Keys::right: played.key(QEvent::KeyPress, Qt::Key_Right); break;
        case Keys::left: played.key(QEvent::KeyPress, Qt::Key_Left); break;
        case Keys::both:
            played.key(QEvent::KeyPress, Qt::Key_Left);
            played.key(QEvent::KeyPress, Qt::Key_Right);
            break;
        case Keys::repeatPair:
            played.key(QEvent::KeyPress, Qt::Key_Left);
            played.key(QEvent::KeyRelease, Qt::Key_Left, true);
            played.key(QEvent::KeyPress, Qt::Key_Left, true);
            break;
        }
        const double x0 = played.game().cat->position().x();
        for (int i = 0; i < 20; ++i)
            played.game().update(0.01);
        const double expected = x0 + direction * played.screen->width() / 1.5 * 0.2;
        QVERIFY(std::abs(played.game().cat->position().x() - expected) < 1e-6);
        played.key(QEvent::KeyRelease, Qt::Key_Left);
        played.key(QEvent::KeyRelease, Qt::Key_Right);
        const double stopped = played.game().cat->position().x();
        played.game().update(0.1);
        QCOMPARE(played.game().cat->position().x(), stopped);
    }

    // The cat shows in the first half of every 500 ms of its clock, a mushroom
    // in the second half of its own, which starts with the mushroom; paused, the
    // cat keeps blinking and the mushroom keeps its place and its state.
    void blinkPhasesByPixels()
    {
        Played played;
        QVERIFY(played.start());
        played.noSpawns();
        CatFishGame& game = played.game();
        const double catClock0 = game.cat->blinkClock;
        const auto fish = played.mushroomAt({200, 200});
        const QColor background = game.backgroundColor();
        const auto catBox = [&] { return game.cat->toRect(); };
        const auto fishBox = [&] { return fish->toRect(); };
        QVERIFY(!drawnIn(played.rendered(), fishBox(), background));
        int catShown = 0;
        int fishShown = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            game.update(1.0 / 60);
            const double fishClock = frame * 1000.0 / 60;
            const double catClock = catClock0 + fishClock;
            const QImage image = played.rendered();
            // Frames on a half-cycle edge are left out: their clock is 250 ms give or take a rounding.
            if (std::abs(std::remainder(fishClock, 250)) > 1e-6) {
                const bool shown = std::fmod(fishClock, 500) > 250;
                QCOMPARE(drawnIn(image, fishBox(), background), shown);
                fishShown += shown;
            }
            if (std::abs(std::remainder(catClock, 250)) > 1e-6) {
                const bool shown = std::fmod(catClock, 500) <= 250;
                QCOMPARE(drawnIn(image, catBox(), background), shown);
                catShown += shown;
            }
        }
        QVERIFY(catShown > 20 && fishShown > 20);
        QVERIFY(std::abs(fish->position().y() - (200 + fish->fallSpeed)) < 1e-6);

        // Paused in a shown phase of the mushroom.
        for (int frame = 0; frame < 20; ++frame)
            game.update(1.0 / 60);
        QVERIFY(fish->visible);
        QVERIFY(played.screen->helpButton());
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(!game.isPlaying);
        const double y = fish->position().y();
        bool catBlinked = false;
        const bool catWasHidden = game.cat->hidden;
        for (int frame = 0; frame < 30; ++frame) {
            game.update(1.0 / 60);
            QVERIFY(drawnIn(played.rendered(), fishBox(), background));
            catBlinked |= game.cat->hidden != catWasHidden;
        }
        QCOMPARE(fish->position().y(), y);
        QVERIFY(catBlinked);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("继续训练")));
        game.update(0.1);
        QVERIFY(fish->position().y() > y);
    }

    void catchBoxEdges_data()
    {
        // The mushroom's place, from the catching box: its right edge on the box's
        // left edge, and so on; a touch without overlap catches nothing.
        QTest::addColumn<QString>("edge");
        QTest::addColumn<double>("into");
        QTest::addColumn<bool>("caught");
        for (const char* edge : {"left", "right", "top", "bottom"}) {
            QTest::addRow("%s edge touched", edge) << QString(edge) << 0.0 << false;
            QTest::addRow("%s edge overlapped by half a pixel", edge) << QString(edge) << 0.5 << true;
        }
    }
    void catchBoxEdges()
    {
        QFETCH(QString, edge);
        QFETCH(double, into);
        QFETCH(bool, caught);
        Played played;
        QVERIFY(played.start());
        played.noSpawns();
        CatFishGame& game = played.game();
        const QRectF box = game.catchBox();
        const QRectF cat = game.cat->toRect();
        QCOMPARE(box.width(), 0.6 * cat.width());
        QCOMPARE(box.height(), 0.4 * cat.height());
        QCOMPARE(box.center(), cat.center());
        game.spawnFish();
        const auto fish = game.fishes.back();
        const double s = fish->size().x();
        QPointF topLeft(box.center().x() - s / 2, box.center().y() - s / 2);
        if (edge == "left")
            topLeft.setX(box.left() - s + into);
        else if (edge == "right")
            topLeft.setX(box.right() - into);
        else if (edge == "top")
            topLeft.setY(box.top() - s + into);
        else
            topLeft.setY(box.bottom() - into);
        fish->setPosition({topLeft.x(), topLeft.y()});
        // A new mushroom is still hidden: a caught invisible one counts all the same.
        QVERIFY(!fish->visible);
        game.update(0);
        game.update(0);
        QCOMPARE(game.score, caught ? 10 : 0);
        QCOMPARE(played.screen->scoreValue(), caught ? 10 : 0);
        QCOMPARE(game.fishes.empty(), caught);
        QCOMPARE(played.window.sound.played.contains("success"), caught);
        QCOMPARE(played.fireworksAt(topLeft + QPointF(s / 2, s / 2)), caught ? 1 : 0);
    }

    void mushroomsComeAndGo()
    {
        Played played;
        QVERIFY(played.start());
        CatFishGame& game = played.game();
        for (int i = 0; i < 4; ++i)
            game.update(0.1);
        QVERIFY(game.fishes.empty());
        game.update(0.1);
        QCOMPARE(int(game.fishes.size()), 1);
        const auto fish = game.fishes.front();
        QVERIFY(fish->size().x() >= 40 && fish->size().x() < 50 && fish->size().x() == fish->size().y());
        QVERIFY(fish->fallSpeed >= 150 && fish->fallSpeed <= 199);
        QVERIFY(fish->position().y() == -50);
        QVERIFY(game.nextSpawnInterval >= 0.5 && game.nextSpawnInterval < 1.5);
        // Away from the cat, past the bottom: gone, at no cost.
        played.noSpawns();
        // Less than one step (1.5 to 2 px) above the bottom: the next step takes it past.
        fish->setPosition({0, game.size().y() - 2});
        game.cat->position().setX(game.size().x() - 100);
        game.update(0.01);
        QCOMPARE(int(game.fishes.size()), 1);
        game.update(0.01);
        QVERIFY(game.fishes.empty());
        QCOMPARE(game.score, 0);
    }

    void anHourEndsWithTheScore()
    {
        Played played;
        QVERIFY(played.start());
        CatFishGame& game = played.game();
        game.score = 30;
        game.update(CatFishGame::kGameSeconds - 1.0);
        QCOMPARE(played.screen->timeValue(), 1);
        QVERIFY(game.isPlaying);
        game.update(1.0);
        QVERIFY(!game.isPlaying);
        QVERIFY(game.fishes.empty());
        QCOMPARE(played.screen->statusValue(), QStringLiteral("训练结束"));
        QVERIFY(played.window.press(QStringLiteral("最终得分: 30"), QStringLiteral("重新开始")));
        QVERIFY(game.isPlaying);
        QCOMPARE(game.score, 0);
        QCOMPARE(played.screen->timeValue(), CatFishGame::kGameSeconds);
        // The reset put the cat's left edge at the middle, not the cat's centre.
        QCOMPARE(game.cat->position().x(), game.size().x() / 2);
    }

    // The release made under the dialog reaches the game through the view's focus loss.
    void arrowReleasedUnderTheDialogStopsTheCat()
    {
        Played played;
        QVERIFY(played.start());
        played.noSpawns();
        QTest::keyPress(played.view(), Qt::Key_Left);
        played.game().update(0.1);
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.window.card(kTutorialLine));
        QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : &played.window.window,
                          Qt::Key_Left);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("继续训练")));
        const double x = played.game().cat->position().x();
        played.game().update(0.2);
        QCOMPARE(played.game().cat->position().x(), x);
    }
};

QTEST_MAIN(TestCatFish)
#include "test_cat_fish.moc"
