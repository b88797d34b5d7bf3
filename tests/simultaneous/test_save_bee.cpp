// Saving the bee as a patient plays it: real key events and real clicks on
// the drawn letter buttons, spiders moved and biting through update(dt), the
// health bar read off rendered pixels.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/save_bee_sv/save_bee_widget.h"
#include "games/kit/firework_component.h"
#include "games/kit/overlay_message.h"
#include "simultaneous_fixture.h"
#include "support/hang_guard.h"

#include <QKeyEvent>
#include <QtTest>

using save_bee_sv::SaveBeeGame;
using save_bee_sv::SaveBeeWidget;
using save_bee_sv::Spider;

namespace {

constexpr double kFrame = 1.0 / 64; // exact in binary: a bite clock of whole seconds stays whole

struct Played : simultaneoustest::Played<SaveBeeWidget> {
    // Up to the instructions, which this screen keeps in its slot.
    bool open()
    {
        return simultaneoustest::Played<SaveBeeWidget>::open() &&
               QTest::qWaitFor([this] { return card() != nullptr; }, kittest::kHangGuardMs);
    }
    bool start() { return open() && pressCard(QStringLiteral("好的")) && game().isPlaying; }
    OverlayMessage* card() const { return slot<OverlayMessage>(); }
    // Presses the card's button that reads `action`; the card goes.
    bool pressCard(const QString& action)
    {
        OverlayMessage* shown = card();
        return shown && window.pressSlot(action) && card() != shown;
    }
    // A spider of the letter at a corner, far from the bee.
    std::shared_ptr<Spider> spider(const QString& letter, pyrix::Vec2 at = {0, 0})
    {
        const double h = game().gameArea.height();
        auto spider = std::make_shared<Spider>(game(), at, 0.08 * h, letter, true, 0.05 * h);
        game().add(spider);
        game().spiders.push_back(spider);
        return spider;
    }
    void key(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeat);
        QApplication::sendEvent(screen->gameView(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, repeat);
        QApplication::sendEvent(screen->gameView(), &release);
    }
    // A real click on the drawn button of the letter, after a frame has drawn the buttons.
    void tapButton(const QString& letter, QPointF offset = {})
    {
        rendered();
        for (const auto& button : game().letterButtons)
            if (button.letter == letter)
                window.clickCanvas(button.rect.center() + offset);
    }
};

bool contains(const std::vector<std::shared_ptr<Spider>>& spiders, const std::shared_ptr<Spider>& spider)
{
    return std::find(spiders.begin(), spiders.end(), spider) != spiders.end();
}

} // namespace

class TestSaveBee : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingKillsTheOldest_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("kills");
        QTest::newRow("b") << int(Qt::Key_B) << "b" << int(Qt::NoModifier) << true;
        QTest::newRow("B") << int(Qt::Key_B) << "B" << int(Qt::ShiftModifier) << true;
        QTest::newRow("caps-lock b") << int(Qt::Key_B) << "B" << int(Qt::NoModifier) << true;
        QTest::newRow("e") << int(Qt::Key_E) << "e" << int(Qt::NoModifier) << false;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << int(Qt::NoModifier) << false;
    }
    void typingKillsTheOldest()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, kills);
        Played played;
        QVERIFY(played.start());
        SaveBeeGame& game = played.game();
        const auto a = played.spider("A");
        const auto older = played.spider("B", {100, 0});
        const auto newer = played.spider("B", {200, 0});
        played.key(key, text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(contains(game.spiders, older), !kills);
        QVERIFY(contains(game.spiders, newer));
        QVERIFY(contains(game.spiders, a));
        QCOMPARE(played.played("success"), kills ? 1 : 0);
        if (kills) {
            game.update(0);
            QVERIFY(older->parent() == nullptr || older->isRemoving());
            int bursts = 0;
            for (int i = 0; i < game.children().size(); ++i)
                if (auto* burst = dynamic_cast<FireworkEffect*>(&game.children().at(i)))
                    bursts += burst->alpha() == 0.7 && pyrix::Vec2(burst->position()) == pyrix::Vec2(100, 0);
            QCOMPARE(bursts, 1);
        }
        // A repeated press of a held key is not a new press.
        played.key(Qt::Key_B, "b", Qt::NoModifier, true);
        QCOMPARE(contains(game.spiders, newer), true);
    }

    // A button of a letter no spider carries locks the buttons for 2 s of play;
    // taps then only sound low, typing still works.
    void buttonLock()
    {
        Played played;
        QVERIFY(played.start());
        SaveBeeGame& game = played.game();
        // Beside the buttons and between two of them: nothing, no lock.
        played.tapButton(QStringLiteral("A"), {-0.6 * 0.1 * game.size().x(), 0});
        played.tapButton(QStringLiteral("A"), {0.75 * 0.1 * game.size().x(), 0});
        QCOMPARE(game.buttonLock, 0.0);
        // A rounded corner is outside too.
        played.tapButton(QStringLiteral("A"), {-0.049 * game.size().x(), -0.049 * game.size().x()});
        QCOMPARE(game.buttonLock, 0.0);

        played.tapButton(QStringLiteral("C"));
        QCOMPARE(game.buttonLock, 2.0);
        QVERIFY(played.window.sound.played.isEmpty());
        const auto c = played.spider("C");
        const auto d = played.spider("D");
        played.tapButton(QStringLiteral("C"));
        QVERIFY(contains(game.spiders, c));
        QCOMPARE(played.played("failedLow"), 1);
        QCOMPARE(game.buttonLock, 2.0);
        played.key(Qt::Key_D, "d");
        QVERIFY(!contains(game.spiders, d));
        QCOMPARE(game.buttonLock, 2.0);
        // The lock runs out with play only.
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(!game.isPlaying);
        game.update(3);
        QCOMPARE(game.buttonLock, 2.0);
        QVERIFY(played.pressCard(QStringLiteral("好的")));
        for (int i = 0; i < 127; ++i)
            game.update(kFrame);
        QVERIFY(game.buttonLock > 0);
        played.tapButton(QStringLiteral("C"));
        QCOMPARE(played.played("failedLow"), 2);
        game.update(kFrame);
        QCOMPARE(game.buttonLock, 0.0);
        played.tapButton(QStringLiteral("C"));
        QVERIFY(!contains(game.spiders, c));
        QCOMPARE(game.buttonLock, 0.0);
        QCOMPARE(played.played("success"), 2);
    }

    // One spider on the bee bites once a second of play; the 50th bite loses.
    void oneAttachedSpiderLosesInFiftySeconds()
    {
        Played played;
        QVERIFY(played.start());
        SaveBeeGame& game = played.game();
        const auto spider = played.spider("A", pyrix::Vec2(game.bee->position()) + pyrix::Vec2(5, 0));
        game.update(kFrame);
        QVERIFY(spider->isAttached);
        int frames = 1;
        for (; frames < 64 * 50 && game.isPlaying; ++frames)
            game.update(kFrame);
        QCOMPARE(game.health, 1);
        QVERIFY(game.isPlaying);
        game.update(kFrame);
        ++frames;
        QVERIFY(!game.isPlaying);
        QCOMPARE(frames, 64 * 50 + 1);
        QCOMPARE(game.health, 0);
        QVERIFY(game.spiders.empty());
        QVERIFY(!game.isSpiderTimerRunning());
        QCOMPARE(played.played("damage"), 50);
        QVERIFY(played.card());
        QVERIFY(simultaneoustest::hasLabel(played.card(), QStringLiteral("失败了")));
        QVERIFY(simultaneoustest::hasLabel(played.card(), QStringLiteral("小蜜蜂坚持不住了")));

        // "再来一次": full health, the bee and the buttons in the other colour.
        QVERIFY(game.isBeeRed);
        QVERIFY(played.pressCard(QStringLiteral("再来一次")));
        QVERIFY(game.isPlaying);
        QCOMPARE(game.health, 50);
        QVERIFY(!game.isBeeRed);
        QVERIFY(!game.bee->isRed);
        QVERIFY(game.isSpiderTimerRunning());
    }

    // Bites of several spiders in one frame: the one that ends the game empties
    // the list while the frame still walks it.
    void lastBiteInsideTheFrame()
    {
        Played played;
        QVERIFY(played.start());
        SaveBeeGame& game = played.game();
        const pyrix::Vec2 bee(game.bee->position());
        for (int i = 0; i < 3; ++i) {
            auto spider = played.spider("A", bee);
            spider->isAttached = true;
            spider->biteTimer = 1.99;
        }
        game.health = 2;
        game.update(0.02);
        QVERIFY(!game.isPlaying);
        QVERIFY(game.spiders.empty());
        QCOMPARE(game.health, 0);
    }

    // A spider crawls three times its speed while it approaches: once as a
    // child, once more and once plain in the game's frame.
    void approachSpeed()
    {
        Played played;
        QVERIFY(played.start());
        SaveBeeGame& game = played.game();
        const auto spider = played.spider("A", {0, game.gameArea.center().y()});
        const double speed = spider->speed;
        game.update(0.1);
        QVERIFY(std::abs(spider->position().x() - 3 * speed * 0.1) < 1e-9);
        QVERIFY(std::abs(spider->heading) < 1e-12);
        // Under the instructions nothing moves.
        kittest::clickCentreOf(played.screen->helpButton());
        const double x = spider->position().x();
        game.update(0.1);
        QCOMPARE(spider->position().x(), x);
    }

    void healthFill_data()
    {
        QTest::addColumn<int>("health");
        QTest::addColumn<int>("width");
        QTest::newRow("full") << 50 << 196;
        QTest::newRow("one") << 1 << 0;
        QTest::newRow("none") << 0 << 0;
    }
    void healthFill()
    {
        QFETCH(int, health);
        QFETCH(int, width);
        Played played;
        QVERIFY(played.start());
        SaveBeeGame& game = played.game();
        game.health = health;
        const QImage image = played.rendered();
        const int centre = int(game.size().x() / 2);
        int black = 0;
        for (int x = centre - 110; x < centre + 110; ++x) {
            black += image.pixel(x, 25) == 0xFF000000u;
            // Never anything drawn left of the bar's inner edge.
            if (x < centre - 98)
                QVERIFY(image.pixel(x, 25) != 0xFF000000u);
        }
        QCOMPARE(black, width);
        // The frame of the bar is there at any health.
        const QRgb frame = image.pixel(centre - 99, 25);
        QVERIFY(frame != game.backgroundColor().rgba() && frame != 0xFF000000u);
    }

    // Closed with the spider timer running: no tick reaches the game.
    void closedWithTheTimerRunning()
    {
        auto played = std::make_unique<Played>();
        QVERIFY(played->start());
        const std::shared_ptr<pyrix::PyrixGame> kept = played->screen->gameView()->gamePtr();
        auto* game = static_cast<SaveBeeGame*>(kept.get());
        QVERIFY(game->isSpiderTimerRunning());
        delete played->screen;
        QVERIFY(!game->isSpiderTimerRunning());
        game->timers().advance(SaveBeeGame::kSpawnMs + 200);
        QVERIFY(game->spiders.empty());
    }

    // The spider timer keeps adding spiders under the instructions; each is
    // drawn, turned to its heading, with its letter in its colour.
    void spidersComeAndAreDrawn()
    {
        Played played;
        QVERIFY(played.start());
        SaveBeeGame& game = played.game();
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(!game.isPlaying);
        played.advance(SaveBeeGame::kSpawnMs - 1);
        QVERIFY(game.spiders.empty());
        played.advance(1);
        QCOMPARE(int(game.spiders.size()), 1);
        const auto spider = game.spiders.front();
        const QRectF area = game.gameArea;
        const pyrix::Vec2 p(spider->position());
        QVERIFY(p.x() == area.left() || p.x() == area.right() || p.y() == area.top() || p.y() == area.bottom());
        QVERIFY(QString("ABCD").contains(spider->letter));
        spider->setPosition(pyrix::Vec2(200, 200));
        game.update(0);
        const QImage image = played.rendered();
        const QRgb colour = spider->isRed ? 0xFFFF0000u : 0xFF0000FFu;
        // The letter inside the spider's clear body, in the spider's colour.
        int letter = 0;
        const double l = 0.4 * spider->size().x();
        for (int y = int(200 - l / 2); y < int(200 + l / 2); ++y)
            for (int x = int(200 - l / 2); x < int(200 + l / 2); ++x)
                letter += image.pixel(x, y) == colour;
        QVERIFY(letter > 10);
    }
};

QTEST_MAIN(TestSaveBee)
#include "test_save_bee.moc"
