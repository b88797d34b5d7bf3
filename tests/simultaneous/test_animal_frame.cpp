// The framing game through its real screen: real mouse drags into the game
// view, time moved by the game's update(dt) and its timers, colours read from
// rendered pixels.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/animal_frame/animal_frame_widget.h"
#include "games/binocular_vision/simultaneously_view/animal_frame/components/escape_text_effect.h"
#include "games/kit/firework_component.h"
#include "games/kit/setting_dialog/sv_setting_view.h"
#include "simultaneous_fixture.h"
#include "support/hang_guard.h"

#include <QtTest>

using animal_frame::AnimalComponent;
using animal_frame::AnimalFrameGame;
using animal_frame::AnimalFrameWidget;

namespace {

using simultaneoustest::kTutorialLine;
// Fully opaque pure red and pure blue in QRgb's 0xAARRGGBB form, so they can be compared directly
// with pixels read back from the rendered image.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// Counts the components of type T below root, depth first, without counting root itself; for
// example, a root whose only child is a T that holds one more T gives 2.
template <typename T>
int countInTree(pyrix::Component& root)
{
    int found = 0;
    for (int i = 0; i < root.children().size(); ++i) {
        pyrix::Component& child = root.children().at(i);
        // The bool from the cast test adds 0 or 1, and the recursive call adds the matches further
        // down that child's branch.
        found += (dynamic_cast<T*>(&child) != nullptr) + countInTree<T>(child);
    }
    return found;
}

// The shared fixture, with helpers that drive this game the way a player would: through the
// tutorial card, the settings dialog and drags on the view.
struct Played : simultaneoustest::Played<AnimalFrameWidget> {
    // Up to the instructions.
    bool open() { return simultaneoustest::Played<AnimalFrameWidget>::open({.seed = 11}) && instructionsShown(); }
    AlertCard* settings() const { return window.settings(); }
    // Waits for the settings dialog, clicks the radio row whose object name is flashMode,
    // confirms, and waits for the dialog to go; it returns false as soon as any of these steps
    // times out or fails.
    bool answerSettings(const QString& flashMode)
    {
        if (!QTest::qWaitFor([this] { return settings() != nullptr; }, kittest::kHangGuardMs))
            return false;
        AlertCard* dialog = settings();
        auto* row = dialog->findChild<RadioRow*>(flashMode);
        kittest::clickCentreOf(row);
        // If the click did not select the requested mode, this returns before confirming, so the
        // dialog is never closed with another mode.
        if (!row->isSelected())
            return false;
        // The first action button is the one clicked to confirm; success is then judged only by
        // the dialog leaving the window.
        kittest::clickCentreOf(dialog->actionButtons().at(0));
        return QTest::qWaitFor([this] { return settings() == nullptr; }, kittest::kHangGuardMs);
    }
    // Each step is joined with &&, so a failure stops the later steps; the result is true only if
    // play has also started once the settings are answered.
    bool start(const QString& flashMode = QStringLiteral("FlashMode.together"))
    {
        return open() && window.press(kTutorialLine, QStringLiteral("开始训练")) && answerSettings(flashMode) &&
               game().isPlaying;
    }
    pyrix::Vec2 framePosition() const { return game().frame->position(); }

    // A press, a walk in small steps and a release, through the window as a hand would do it.
    void drag(QPoint from, QPoint to) { window.drag(from, to); }
    // Puts the animal's centre at a point of the canvas.
    void placeAnimal(pyrix::Vec2 centre)
    {
        // setPosition takes the top-left corner, so half the side is taken off each axis; a side s
        // and a centre of (740, 360) give a top-left of (740 − s/2, 360 − s/2).
        game().currentAnimal->setPosition(centre - pyrix::Vec2(AnimalComponent::kSide / 2, AnimalComponent::kSide / 2));
    }
    // Calls the game's update directly, so each call moves game time by exactly dt seconds,
    // whatever the wall clock did.
    void step(double dt) { game().update(dt); }
};

} // namespace

class TestAnimalFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A drag anywhere on the view moves the frame by the drag's own delta, and successive drags
    // add up.
    void dragMovesTheFrameByItsDelta()
    {
        Played played;
        QVERIFY(played.start());
        const pyrix::Vec2 before = played.framePosition();
        QCOMPARE(before, pyrix::Vec2(640, 360));
        // Far from the frame: any drag on the view moves it.
        played.drag({200, 600}, {300, 600});
        // A 100 px drag moves the frame by 100 units, so view pixels and canvas units match one to
        // one here; the next drag builds on this new place.
        QCOMPARE(played.framePosition(), before + pyrix::Vec2(100, 0));
        played.drag({300, 600}, {300, 500});
        QCOMPARE(played.framePosition(), before + pyrix::Vec2(100, -100));
    }

    // The frame must not move in any of three states: instructions shown, play not started, and
    // settings dialog open.
    void noMoveBeforePlayOrUnderTheDialogs()
    {
        Played played;
        QVERIFY(played.open());
        const pyrix::Vec2 before = played.framePosition();
        // Under the instructions, the card takes the drag.
        played.drag({200, 600}, {300, 600});
        QCOMPARE(played.framePosition(), before);
        // Straight into the view, but play has not started.
        QTest::mousePress(played.screen->gameView(), Qt::LeftButton, {}, {200, 600});
        QTest::mouseMove(played.screen->gameView(), {260, 600});
        QTest::mouseMove(played.screen->gameView(), {300, 600});
        QTest::mouseRelease(played.screen->gameView(), Qt::LeftButton, {}, {300, 600});
        QCOMPARE(played.framePosition(), before);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("开始训练")));
        // The dialog opening does not start play: play starts only once the settings are answered.
        QTRY_VERIFY_WITH_TIMEOUT(played.settings() != nullptr, kittest::kHangGuardMs);
        played.drag({200, 600}, {300, 600});
        QCOMPARE(played.framePosition(), before);
        QVERIFY(!played.game().isPlaying);
    }

    // Distances sit on and just past each limit: up to 20 is framed, above 20 and up to 100 is
    // near, beyond 100 nothing happens, and both limits are inclusive.
    void dropIsJudgedByDistance_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("on the centre") << 0.0 << "framed";
        QTest::newRow("exactly 20") << 20.0 << "framed";
        QTest::newRow("just past 20") << 20.5 << "near";
        QTest::newRow("exactly 100") << 100.0 << "near";
        QTest::newRow("just past 100") << 100.5 << "nothing";
        QTest::newRow("far") << 400.0 << "nothing";
    }
    void dropIsJudgedByDistance()
    {
        QFETCH(double, distance);
        QFETCH(QString, outcome);
        Played played;
        QVERIFY(played.start());
        // The frame ends at (740, 360).
        played.placeAnimal(pyrix::Vec2(740 + distance, 360));
        // Clears the sounds played so far, so only the sound of this drop is compared.
        played.window.sound.played.clear();
        // This drag brings the frame's centre from (640, 360) to (740, 360), so when the drop is
        // judged the animal's centre lies exactly distance away.
        played.drag({200, 600}, {300, 600});
        // The reference is taken now because a framed animal is replaced later, and the check at
        // the end of the framed branch compares against it.
        AnimalComponent& animal = *played.game().currentAnimal;
        played.window.frame();
        const int texts = countInTree<animal_frame::EscapeTextEffect>(played.game());
        const int particles = countInTree<FireworkParticle>(played.game());
        if (outcome == "framed") {
            QCOMPARE(played.window.sound.played, QStringList{"success"});
            QVERIFY(animal.isVanishing);
            // A framed drop fires one burst of exactly kBurst.particleCount particles and no
            // escape text.
            QCOMPARE(particles, animal_frame::AnimalFrameGame::kBurst.particleCount);
            QCOMPARE(texts, 0);
            // The next animal and the points come with it, after the vanishing.
            played.advance(AnimalFrameGame::kSpawnDelayMs - 1);
            QCOMPARE(played.screen->scoreValue(), 0);
            played.advance(1);
            QCOMPARE(played.screen->scoreValue(), 10);
            QVERIFY(played.game().currentAnimal.get() != &animal);
        } else if (outcome == "near") {
            QCOMPARE(played.window.sound.played, QStringList{"failed"});
            // A near miss plays the failure sound and makes the animal escape without vanishing,
            // with one escape text.
            QVERIFY(animal.isEscaping && !animal.isVanishing);
            QCOMPARE(texts, 1);
            QCOMPARE(particles, 0);
        } else {
            // Beyond 100 the drop makes no sound, starts no escape and adds no effect.
            QVERIFY(played.window.sound.played.isEmpty());
            QVERIFY(!animal.isEscaping && !animal.isVanishing);
            QCOMPARE(texts + particles, 0);
        }
    }

    // The escape clock counts only time in play: time spent under the instructions is left out.
    void animalRunsAwayAfterFiveSecondsOfPlayOnly()
    {
        Played played;
        QVERIFY(played.start());
        auto first = played.game().currentAnimal;
        // 49 steps of 0.1 s come to about 4.9 s, just short of the limit.
        for (int i = 0; i < 49; ++i)
            played.step(0.1);
        QVERIFY(!first->isEscaping);
        // The instructions pause the game: their time does not count.
        kittest::clickCentreOf(played.screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(played.window.card(kTutorialLine) != nullptr, kittest::kHangGuardMs);
        // Ten more seconds pass with the instructions open, yet the animal still does not escape.
        for (int i = 0; i < 100; ++i)
            played.step(0.1);
        QVERIFY(!first->isEscaping);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("继续训练")));
        played.window.sound.played.clear();
        // 0.11 s more brings play time to about 5.01 s, just past five seconds, so the escape
        // begins.
        played.step(0.11);
        QVERIFY(first->isEscaping);
        // Silent, and no text.
        QVERIFY(played.window.sound.played.isEmpty());
        played.step(0.3);
        played.step(0.3);
        // After 0.6 s more and a zero step, the escaped animal has been unmounted and replaced,
        // and exactly one animal is left in the tree.
        played.step(0);
        QVERIFY(played.game().currentAnimal != first);
        QVERIFY(!first->isMounted());
        QCOMPARE(countInTree<AnimalComponent>(played.game()), 1);
        QCOMPARE(countInTree<animal_frame::EscapeTextEffect>(played.game()), 0);
    }

    void coloursFollowTheFlashMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("sameColour");
        QTest::newRow("together") << "FlashMode.together" << true;
        QTest::newRow("alternate") << "FlashMode.alternate" << false;
    }
    // The frame's colour alternates between blue and red; the animal takes the same colour in
    // together mode and the other colour in alternate mode.
    void coloursFollowTheFlashMode()
    {
        QFETCH(QString, mode);
        QFETCH(bool, sameColour);
        Played played;
        QVERIFY(played.start(mode));
        // The animal's centre on the frame's left side: over the outline it keeps its own colour.
        played.placeAnimal(pyrix::Vec2(590, 360));
        played.window.frame();
        // The three sample points: the outline 50 px above the animal's centre, the animal's
        // centre on the outline, and the animal 15 px to the left, over the background.
        const QPoint outline(590, 310); // left side, above the animal
        const QPoint animalOnOutline(590, 360);
        const QPoint animalOnBackground(575, 360);
        // Each 0.5 s step flips the phase: halves 0 and 2 expect a blue frame and half 1 a red
        // one; in alternate mode half 1 thus expects a blue animal.
        for (int half = 0; half < 3; ++half) {
            const bool phaseOn = half % 2 == 0;
            const QImage frame = played.rendered();
            const QRgb frameColour = phaseOn ? kBlue : kRed;
            const QRgb animalColour = sameColour ? frameColour : (frameColour == kBlue ? kRed : kBlue);
            QCOMPARE(frame.pixel(outline), frameColour);
            QCOMPARE(frame.pixel(animalOnOutline), animalColour);
            QCOMPARE(frame.pixel(animalOnBackground), animalColour);
            played.step(0.5);
        }
    }

    void restartOrCloseWithinTheSpawnDelay_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("restart") << false;
        QTest::newRow("close the page") << true;
    }
    void restartOrCloseWithinTheSpawnDelay()
    {
        QFETCH(bool, close);
        Played played;
        QVERIFY(played.start());
        // The centre is placed on the frame's post-drag centre, at distance 0, so the drop frames
        // the animal and it starts vanishing, with the spawn timer pending.
        played.placeAnimal(pyrix::Vec2(740, 360));
        played.drag({200, 600}, {300, 600});
        QVERIFY(played.game().currentAnimal->isVanishing);
        if (close) {
            // A shared owner of the game keeps it alive after the screen is destroyed, so its
            // timers and score can still be read.
            const std::shared_ptr<pyrix::PyrixGame> kept = played.screen->gameView()->gamePtr();
            auto& game = static_cast<AnimalFrameGame&>(*kept);
            played.window.navigator->closeRouteOf(played.screen);
            QTRY_VERIFY_WITH_TIMEOUT(played.screen.isNull(), kittest::kHangGuardMs);
            // Closing the page must leave no timer pending; advancing past the spawn delay
            // afterwards must still award nothing.
            QCOMPARE(game.timers().pending(), 0);
            game.timers().advance(AnimalFrameGame::kSpawnDelayMs + 100);
            QCOMPARE(game.score, 0);
            return;
        }
        // The frame's place before the restart, compared again at the end: the restart leaves it
        // where the drag put it.
        const pyrix::Vec2 frameAt = played.framePosition();
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("重新开始")));
        QVERIFY(played.answerSettings(QStringLiteral("FlashMode.together")));
        QVERIFY(played.game().isPlaying);
        QCOMPARE(played.screen->scoreValue(), 0);
        // The spawn delay of the vanish begun before the restart passes with no points, on the
        // screen or in the game.
        played.advance(AnimalFrameGame::kSpawnDelayMs + 100);
        QCOMPARE(played.screen->scoreValue(), 0);
        QCOMPARE(played.game().score, 0);
        played.step(0);
        // A zero step, after which exactly one animal is in the tree.
        QCOMPARE(countInTree<AnimalComponent>(played.game()), 1);
        QCOMPARE(played.framePosition(), frameAt);
    }

    void settingsClosedWithoutAnAnswerChangeNothing()
    {
        Played played;
        QVERIFY(played.open());
        // auto deduces a non-reference type, so this is a copy taken before the dialog and
        // compared after it.
        const auto before = played.game().bean;
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("开始训练")));
        QTRY_VERIFY_WITH_TIMEOUT(played.settings() != nullptr, kittest::kHangGuardMs);
        // The daily limit closes the top route without an answer.
        QVERIFY(played.window.navigator->closeTopRoute());
        QTRY_VERIFY_WITH_TIMEOUT(played.settings() == nullptr, kittest::kHangGuardMs);
        QCOMPARE(played.game().bean, before);
        QVERIFY(!played.game().isPlaying);
        // The game stays in its pre-play state, with the status it shows before any start.
        QCOMPARE(played.screen->statusValue(), QStringLiteral("准备开始"));
    }

    // The animal is framed, the frame is moved away, and it is framed again while the animal is
    // still vanishing; each framing awards 10, so one spawn delay later the score is 20.
    void twoFramingsInOneVanishBothScore()
    {
        Played played;
        QVERIFY(played.start());
        played.placeAnimal(pyrix::Vec2(740, 360));
        played.drag({200, 600}, {300, 600});
        played.drag({300, 600}, {200, 600});
        played.drag({200, 600}, {300, 600});
        played.advance(AnimalFrameGame::kSpawnDelayMs);
        QCOMPARE(played.screen->scoreValue(), 20);
    }
};

QTEST_MAIN(TestAnimalFrame)
#include "test_animal_frame.moc"
