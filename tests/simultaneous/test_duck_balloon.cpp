// The duck and its letters as a patient plays them: real clicks into the real
// game view, the duck's flights moved through update(dt), its pause at a
// balloon on the game's timers, and the drawing read off rendered pixels.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/components/plain_card.h"
#include "games/binocular_vision/simultaneously_view/duck_balloon/duck_balloon_widget.h"
#include "games/kit/firework_component.h"
#include "games/kit/overlay_host.h"
#include "simultaneous_fixture.h"

#include <QPushButton>
#include <QtTest>
#include <set>

using duck_balloon::Balloon;
using duck_balloon::Duck;
using duck_balloon::DuckBalloonGame;
using duck_balloon::DuckBalloonWidget;

namespace {

using simultaneoustest::kTutorialLine;
const QRgb kRed = 0xFFFF0000;
const QRgb kBlue = 0xFF0000FF;

struct Played : simultaneoustest::Played<DuckBalloonWidget> {
    bool start(quint32 seed = 7) { return simultaneoustest::Played<DuckBalloonWidget>::start({.seed = seed}); }
    pyrix::Vec2 duckAt() const { return pyrix::Vec2(game().duck->position()); }
    std::shared_ptr<Balloon> balloonOf(const QString& letter) const
    {
        for (const auto& balloon : game().balloons)
            if (balloon->letter == letter)
                return balloon;
        return nullptr;
    }
    void tap(const std::shared_ptr<Balloon>& balloon, QPointF offset = {})
    {
        window.clickCanvas(balloon->position().toOffset() + offset);
    }
    // The pause at the balloon, and home again.
    bool comeBack()
    {
        advance(Duck::kPauseMs);
        if (!game().duck->isReturning)
            return false;
        game().update(1.0);
        return game().duck->isHome();
    }
    simultaneously_view::PlainCard* card() const { return slot<simultaneously_view::PlainCard>(); }
    // A frame: queued changes of the tree land, then the drawing.
    QImage rendered() const
    {
        game().update(0);
        return simultaneoustest::Played<DuckBalloonWidget>::rendered();
    }
};

bool nearly(const pyrix::Vec2& a, const pyrix::Vec2& b) { return a.distanceTo(b) < 1e-6; }

} // namespace

class TestDuckBalloon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A trip takes 2.5 s: one out, half a second at the balloon, one back.
    // Taps while the duck is away (flying or waiting) send it nowhere.
    void tripAndTapsWhileAway()
    {
        Played played;
        QVERIFY(played.start());
        DuckBalloonGame& game = played.game();
        const pyrix::Vec2 home = played.duckAt();
        QCOMPARE(home, pyrix::Vec2(played.screen->gameView()->width() / 2.0, 0.8 * played.screen->gameView()->height()));
        const auto wrong = played.balloonOf(game.currentLetters.at(1));
        const auto other = played.balloonOf(game.currentLetters.at(2));
        QVERIFY(wrong && other);
        const pyrix::Vec2 target(wrong->position());

        played.tap(wrong);
        QVERIFY(game.duck->isMoving);
        game.update(0.5);
        QVERIFY(nearly(played.duckAt(), home + (target - home) * 0.5));
        played.tap(other);
        QCOMPARE(game.duck->targetPosition, target);
        game.update(0.5);
        QVERIFY(nearly(played.duckAt(), target));
        QVERIFY(!game.duck->isMoving);
        QCOMPARE(played.played("failed"), 1);
        // Waiting at the balloon: a tap does nothing, and time on the frame clock does not move it.
        played.tap(other);
        game.update(0.3);
        played.advance(Duck::kPauseMs - 1);
        QVERIFY(!game.duck->isMoving);
        QVERIFY(nearly(played.duckAt(), target));
        played.advance(1);
        QVERIFY(game.duck->isReturning);
        QVERIFY(game.duck->isMoving);
        game.update(0.5);
        QVERIFY(nearly(played.duckAt(), target + (home - target) * 0.5));
        game.update(0.5);
        QVERIFY(game.duck->isHome());
        QVERIFY(nearly(played.duckAt(), home));
        // The wrong balloon stays and the row has not moved on.
        QCOMPARE(game.currentIndex, 0);
        QCOMPARE(int(game.balloons.size()), int(game.currentLetters.size()));
        QCOMPARE(played.played("failed"), 1);

        // Home again, a tap next to a balloon (beyond half its width) does nothing either.
        played.tap(other, QPointF(other->size().x() / 2 + 2, 0));
        QVERIFY(!game.duck->isMoving);
        played.tap(other, QPointF(other->size().x() / 2 - 2, 0));
        QVERIFY(game.duck->isMoving);
    }

    // The whole row in order: each right balloon bursts at once on arrival, the
    // card comes with the last while the duck is still there, and "下一关"
    // flips the row's colour.
    void levelInOrderAndNext()
    {
        Played played;
        QVERIFY(played.start());
        DuckBalloonGame& game = played.game();
        QVERIFY(game.isRedSequence);
        const QStringList row = game.currentLetters;
        for (int i = 0; i < row.size(); ++i) {
            const auto balloon = played.balloonOf(row.at(i));
            QVERIFY(balloon);
            const pyrix::Vec2 centre(balloon->position());
            played.tap(balloon);
            game.update(1.0);
            QCOMPARE(game.currentIndex, i + 1);
            game.update(0);
            QVERIFY(!played.balloonOf(row.at(i)));
            QVERIFY(balloon->parent() == nullptr || balloon->isRemoving());
            QCOMPARE(played.played("success"), i + 1);
            int bursts = 0;
            for (int c = 0; c < game.children().size(); ++c)
                if (auto* burst = dynamic_cast<FireworkEffect*>(&game.children().at(c)))
                    bursts += nearly(pyrix::Vec2(burst->position()), centre) && burst->alpha() == 0.7 &&
                              burst->size() == pyrix::Vec2(1, 1);
            QCOMPARE(bursts, 1);
            if (i + 1 < row.size()) {
                QVERIFY(!played.card());
                QVERIFY(played.comeBack());
            }
        }
        QVERIFY(played.card());
        QVERIFY(!game.isPlaying);
        QVERIFY(!game.duck->isHome());
        QCOMPARE(game.completedLevels, 1);
        QVERIFY(simultaneoustest::hasLabel(played.card(), QStringLiteral("完成")));
        QVERIFY(simultaneoustest::hasLabel(played.card(), QStringLiteral("太棒了！")));
        QCOMPARE(played.card()->style().radius, 8.0);
        QCOMPARE(played.card()->style().spacing, 16);
        QCOMPARE(played.card()->style().margin, 0);
        // The hint lies over the card.
        const QObjectList layers = played.screen->children();
        QVERIFY(layers.indexOf(played.screen->topLine()) > layers.indexOf(played.screen->overlayWidget()));

        QPushButton* next = played.card()->findChild<QPushButton*>();
        QVERIFY(next && next->text() == QStringLiteral("下一关"));
        kittest::clickCentreOf(next);
        QVERIFY(!played.card());
        QVERIFY(game.isPlaying);
        QVERIFY(!game.isRedSequence);
        QCOMPARE(game.currentIndex, 0);
        QVERIFY(game.currentLetters != row);
        // The duck still comes home from the last balloon of the old level.
        played.advance(Duck::kPauseMs);
        QVERIFY(game.duck->isReturning);
        game.update(1.0);
        QVERIFY(game.duck->isHome());
    }

    void rowLengthAndColour_data()
    {
        QTest::addColumn<int>("completed");
        QTest::addColumn<int>("letters");
        const int expected[] = {4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8, 8};
        for (int done = 0; done < 12; ++done)
            QTest::addRow("%d levels done", done) << done << expected[done];
    }
    void rowLengthAndColour()
    {
        QFETCH(int, completed);
        QFETCH(int, letters);
        Played played;
        QVERIFY(played.start(100 + completed));
        DuckBalloonGame& game = played.game();
        game.completedLevels = completed;
        for (int level = 0; level < 3; ++level) {
            game.nextLevel();
            QCOMPARE(game.isRedSequence, level % 2 == 1);
            QCOMPARE(int(game.currentLetters.size()), letters);
            const std::set<QString> distinct(game.currentLetters.begin(), game.currentLetters.end());
            QCOMPARE(int(distinct.size()), letters);
            for (const QString& letter : game.currentLetters)
                QVERIFY(letter.size() == 1 && letter >= QStringLiteral("A") && letter <= QStringLiteral("P"));
            // Every letter has its balloon, their 1.2-wide squares apart, in the upper half.
            QCOMPARE(int(game.balloons.size()), letters);
            const double a = 0.15 * game.size().y();
            for (size_t i = 0; i < game.balloons.size(); ++i) {
                const pyrix::Vec2 p(game.balloons[i]->position());
                QCOMPARE(game.balloons[i]->size(), pyrix::Vec2(a, a));
                QVERIFY(p.y() >= a && p.y() < a + 0.5 * game.size().y());
                for (size_t j = 0; j < i; ++j) {
                    const pyrix::Vec2 q(game.balloons[j]->position());
                    QVERIFY(std::abs(p.x() - q.x()) >= 1.2 * a || std::abs(p.y() - q.y()) >= 1.2 * a);
                }
            }
        }
    }

    // "开始训练" in the middle of a flight deals a new row: the balloon the duck
    // was sent to is gone and is judged against nothing.
    void staleFlightStrikesNothing()
    {
        Played played;
        QVERIFY(played.start());
        DuckBalloonGame& game = played.game();
        const auto first = played.balloonOf(game.currentLetters.at(0));
        played.tap(first);
        game.update(0.5);
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("开始训练")));
        const QStringList row = game.currentLetters;
        const int balloons = int(game.balloons.size());
        game.update(0.5);
        QVERIFY(!game.duck->isMoving);
        QCOMPARE(game.currentIndex, 0);
        QCOMPARE(game.currentLetters, row);
        QCOMPARE(int(game.balloons.size()), balloons);
        QVERIFY(played.window.sound.played.isEmpty());
        QVERIFY(played.comeBack());
    }

    // Each balloon's letter shows in its own colour inside the balloon's clear
    // middle; the duck is black wherever it covers.
    void drawnLettersAndBlackDuck()
    {
        Played played;
        QVERIFY(played.start());
        DuckBalloonGame& game = played.game();
        const QImage image = played.rendered();
        const QRgb background = game.backgroundColor().rgba();
        for (const auto& balloon : game.balloons) {
            const QRectF box = balloon->toRect();
            const QImage& letter = balloon->letterPicture();
            const QPointF corner = box.topLeft() + QPointF(balloon->letterCorner());
            QCOMPARE(QPointF(balloon->letterCorner()),
                     QPointF((box.width() - letter.width()) / 1.8, (box.height() - letter.height()) / 4).toPoint());
            int covered = 0;
            int shown = 0;
            for (int y = 0; y < letter.height(); ++y)
                for (int x = 0; x < letter.width(); ++x) {
                    if (qAlpha(letter.pixel(x, y)) < 255)
                        continue;
                    ++covered;
                    const QPoint at = (corner + QPointF(x, y)).toPoint();
                    shown += image.pixel(at) == (balloon->isRed ? kRed : kBlue);
                }
            QVERIFY(covered > 20);
            QVERIFY2(shown * 10 >= covered * 9, qPrintable(QStringLiteral("%1 %2/%3 at %4,%5").arg(balloon->letter).arg(shown).arg(covered).arg(corner.x()).arg(corner.y())));
        }
        const QRect duck = game.duck->toRect().toAlignedRect();
        int black = 0;
        for (int y = duck.top(); y <= duck.bottom(); ++y)
            for (int x = duck.left(); x <= duck.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == background)
                    continue;
                black += pixel == 0xFF000000;
                // Edges are the background darkened, never a colour of their own.
                QVERIFY(qGreen(pixel) == 0 && qRed(pixel) == qBlue(pixel));
            }
        QVERIFY(black > duck.width() * duck.height() / 6);
        // The row at the bottom in red.
        const QPointF corner = game.rowLetterCorner(0, int(game.currentLetters.size()));
        int red = 0;
        for (int y = int(corner.y()); y < int(corner.y() + 0.05 * game.size().y()); ++y)
            for (int x = int(corner.x()); x < int(corner.x() + 0.05 * game.size().y()); ++x)
                red += image.pixel(x, y) == kRed;
        QVERIFY(red > 10);
    }

    // Closed while the duck waits at a balloon: nothing of the game runs later.
    void closedDuringThePause()
    {
        auto played = std::make_unique<Played>();
        QVERIFY(played->start());
        const std::shared_ptr<pyrix::PyrixGame> kept = played->screen->gameView()->gamePtr();
        auto* game = static_cast<DuckBalloonGame*>(kept.get());
        played->tap(played->balloonOf(game->currentLetters.at(0)));
        game->update(1.0);
        QVERIFY(game->timers().pending() > 0);
        delete played->screen;
        QCOMPARE(game->timers().pending(), 0);
    }
};

QTEST_MAIN(TestDuckBalloon)
#include "test_duck_balloon.moc"
