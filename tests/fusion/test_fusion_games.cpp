// The rules of the three random-dot fusion games, played with real key events
// sent to a real game view: which answer a set of held keys gives, how answers
// move the pictures apart, and what the frames then show.

#include "common/utils/screen_height.h"
#include "fusion_fixture.h"
#include "games/binocular_vision/merge_view/e_direction_merge/e_direction_merge_game.h"
#include "games/binocular_vision/merge_view/shape_fusion/shape_fusion_game.h"
#include "games/binocular_vision/merge_view/shape_merge/shape_merge_game.h"

#include <QApplication>
#include <QtTest>

using fusiontest::Hosted;
using fusiontest::play;

namespace {

// Indexes the array by the enum's integer value, so the array's order must match the enum's.
QString name(e_direction_merge::Direction d)
{
    static const char* names[] = {"up", "down", "left", "right"};
    return QString::fromLatin1(names[int(d)]);
}
// Circle is labelled "apple" and the other shape "banana", matching the key rows below where Right
// gives apple.
QString name(shape_merge::ShapeType s) { return s == shape_merge::ShapeType::circle ? "apple" : "banana"; }
// Restart is one of the inputs, so a restart reaches handleInput and shows up among the answers.
QString name(shape_fusion::InputType i)
{
    static const char* names[] = {"same", "different", "restart"};
    return QString::fromLatin1(names[int(i)]);
}

// Both callbacks write to the same list: results as "right" or "wrong", and state texts verbatim.
// The log therefore keeps their order relative to each other.
random_dot::FusionCallbacks callbacksFor(QStringList* log)
{
    return {.onResult = [log](bool right) { *log << (right ? "right" : "wrong"); },
            .onStateChanged = [log](const QString& text) { *log << text; }};
}

// Each game logs the answers its keys gave.
class EGame : public e_direction_merge::EDirectionMergeGame {
public:
    // Records each answer and reset before forwarding to the base class. An entry appears only
    // when the key handling actually calls these methods.
    EGame(ScreenServices services, QStringList* log)
        : EDirectionMergeGame(std::move(services), callbacksFor(log)), log(log)
    {
    }
    void handleDirectionInput(e_direction_merge::Direction answer) override
    {
        answers << name(answer);
        EDirectionMergeGame::handleDirectionInput(answer);
    }
    void resetGame() override
    {
        answers << "reset";
        EDirectionMergeGame::resetGame();
    }
    QStringList* log;
    QStringList answers;
};

// Records the fruit answers and resets the same way the E game subclass does.
class FruitGame : public shape_merge::ShapeMergeGame {
public:
    FruitGame(ScreenServices services, QStringList* log) : ShapeMergeGame(std::move(services), callbacksFor(log)) {}
    void handleInput(shape_merge::ShapeType answer) override
    {
        answers << name(answer);
        ShapeMergeGame::handleInput(answer);
    }
    void resetGame() override
    {
        answers << "reset";
        ShapeMergeGame::resetGame();
    }
    QStringList answers;
};

// Only handleInput is overridden, since Space arrives here as the restart input rather than as a
// reset call.
class RingGame : public shape_fusion::ShapeFusionGame {
public:
    RingGame(ScreenServices services, QStringList* log) : ShapeFusionGame(std::move(services), callbacksFor(log)) {}
    void handleInput(shape_fusion::InputType input) override
    {
        answers << name(input);
        ShapeFusionGame::handleInput(input);
    }
    QStringList answers;
};

// Returns any direction other than the right one: down when up is right, otherwise up.
e_direction_merge::Direction wrongDirection(e_direction_merge::Direction d)
{
    return d == e_direction_merge::Direction::up ? e_direction_merge::Direction::down : e_direction_merge::Direction::up;
}

// Returns the shape that is not the right one.
shape_merge::ShapeType wrongShape(shape_merge::ShapeType s)
{
    return s == shape_merge::ShapeType::circle ? shape_merge::ShapeType::triangle : shape_merge::ShapeType::circle;
}

} // namespace

class TestFusionGames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Before each test the screen height is fixed at 500 and the shared mode is set to close.
    void init()
    {
        setScreenHeight(500);
        sharedSVBean()->mode = Mode::close;
    }

    // Key scripts: "+" presses a key, "-" releases it and "*" repeats a held key, as the rows
    // show. With two arrows held, the last pressed answers, and Space answers with a reset even
    // while an arrow is held.
    void eKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("one arrow") << "+Up -Up" << QStringList{"up"};
        QTest::newRow("up and left held: up") << "+Left +Up" << QStringList{"left", "up"};
        QTest::newRow("down and right held: down") << "+Right +Down" << QStringList{"right", "down"};
        QTest::newRow("space with an arrow: only the reset") << "+Left +Space" << QStringList{"left", "reset"};
        QTest::newRow("repeats answer again") << "+Left *Left *Left" << QStringList{"left", "left", "left"};
        // Pressing A and releasing it, with Left still held, each answer left again, so this
        // script gives three answers.
        QTest::newRow("another key's release answers") << "+Left +A -A" << QStringList{"left", "left", "left"};
        QTest::newRow("held space repeats the reset") << "+Space *Space" << QStringList{"reset", "reset"};
        QTest::newRow("other keys alone") << "+A -A" << QStringList{};
    }
    // Answers are cleared after start, so only the scripted keys are compared.
    void eKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, answers);
        Hosted<EGame> hosted;
        QVERIFY(hosted.show());
        hosted.game->start();
        hosted.game->answers.clear();
        play(hosted, keys);
        QCOMPARE(hosted.game->answers, answers);
    }

    // Before start, no key reaches the game, Space included. Once started and then stopped, an
    // arrow press gives a reset and no answer.
    void eKeysBeforeStartAreIgnored()
    {
        Hosted<EGame> hosted;
        QVERIFY(hosted.show());
        play(hosted, "+Up -Up +Space");
        QVERIFY(hosted.game->answers.isEmpty());
        hosted.game->start();
        QCOMPARE(hosted.log, QStringList{"训练开始"});
        hosted.game->isStarted = false; // as while the settings dialog is open
        play(hosted, "+Down");
        QCOMPARE(hosted.game->answers, QStringList{"reset"});
    }

    // In an 800×500 view the pattern is centred at 400,250, is 300 wide, and starts 4 apart.
    void ePatternSitsInTheMiddle()
    {
        Hosted<EGame> hosted({800, 500});
        QVERIFY(hosted.show());
        const auto& pattern = hosted.game->pattern();
        QVERIFY(pattern);
        QCOMPARE(pattern->position().x(), 400.0);
        QCOMPARE(pattern->position().y(), 250.0);
        QCOMPARE(pattern->size().x(), 300.0);
        QCOMPARE(pattern->separation(), 4.0);
    }

    // A wrong answer at 4 stays at 4. Twenty-nine right answers at +10 each lead from 4 to 294.
    // One more goes to 304, since 294 is still below 300. A right answer at 304 changes nothing,
    // and a wrong one takes it down by 10 to 294.
    void eSeparationSteps()
    {
        Hosted<EGame> hosted;
        QVERIFY(hosted.show());
        auto& game = *hosted.game;
        game.start();
        game.handleDirectionInput(wrongDirection(game.direction()));
        QCOMPARE(game.separation(), 4.0); // never below 4
        for (int i = 0; i < 29; ++i) {
            // Each right answer is followed by a new round, so the next direction is dealt.
            game.handleDirectionInput(game.direction());
            game.newRound();
        }
        QCOMPARE(game.separation(), 294.0);
        game.handleDirectionInput(game.direction());
        QCOMPARE(game.separation(), 304.0);
        game.newRound();
        game.handleDirectionInput(game.direction());
        QCOMPARE(game.separation(), 304.0); // raised only below 300
        QCOMPARE(game.pattern()->separation(), 304.0);
        QCOMPARE(game.separationNotifier().value(), 304.0);
        game.handleDirectionInput(wrongDirection(game.direction()));
        QCOMPARE(game.separation(), 294.0);
        QCOMPARE(hosted.sound.played.first(), QStringLiteral("failed"));
        QCOMPARE(hosted.sound.played.last(), QStringLiteral("failed"));
        // The count of 31 is the 29 right answers, plus the one to 304, plus the one at 304 that
        // raised nothing but still counts as right.
        QCOMPARE(hosted.sound.played.count("success"), 31);
        QCOMPARE(hosted.log.count("right"), 31);
        QCOMPARE(hosted.log.count("wrong"), 2);

        // A real Space key brings the game and its notifier back to 4.
        play(hosted, "+Space");
        QCOMPARE(game.separation(), 4.0);
        QCOMPARE(game.separationNotifier().value(), 4.0);
    }

    // What a player sees: right answers through the arrow keys move the blue
    // picture away from the red one by 10 px each.
    void eFramesShowTheSeparation()
    {
        // Five right answers through real arrow keys take the separation from 4 to 54. The
        // measured offset in the drawn frame must also be 54 px.
        Hosted<EGame> hosted({800, 500});
        QVERIFY(hosted.show());
        auto& game = *hosted.game;
        game.start();
        static const QHash<int, int> keyOf{{int(e_direction_merge::Direction::up), Qt::Key_Up},
                                           {int(e_direction_merge::Direction::down), Qt::Key_Down},
                                           {int(e_direction_merge::Direction::left), Qt::Key_Left},
                                           {int(e_direction_merge::Direction::right), Qt::Key_Right}};
        for (int i = 0; i < 5; ++i) {
            // Looks up the arrow key for the direction of the current round.
            const int key = keyOf.value(int(game.direction()));
            hosted.press(key);
            hosted.release(key);
            game.newRound(); // what the screen does with every result
        }
        QCOMPARE(game.separation(), 54.0);
        hosted.tick(1.0 / 60);
        QCOMPARE(fusiontest::measuredSeparation(fusiontest::frameShowingChanges(hosted.view)), 54);
        // Another frame and a full grab must not record the pictures again.
        const int recordings = game.pattern()->recordingCount();
        hosted.tick(1.0 / 60);
        hosted.view->grab();
        QCOMPARE(game.pattern()->recordingCount(), recordings); // frames only blit
    }

    // Left gives banana and Right gives apple. With both held, the last pressed answers, and Up
    // and Down give nothing.
    void fruitKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("left: banana") << "+Left" << QStringList{"banana"};
        QTest::newRow("right: apple") << "+Right" << QStringList{"apple"};
        QTest::newRow("both held: banana") << "+Right +Left" << QStringList{"apple", "banana"};
        QTest::newRow("space with an arrow: reset") << "+Right +Space" << QStringList{"apple", "reset"};
        QTest::newRow("repeat answers again") << "+Left *Left" << QStringList{"banana", "banana"};
        QTest::newRow("up and down mean nothing") << "+Up +Down" << QStringList{};
    }
    void fruitKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, answers);
        Hosted<FruitGame> hosted;
        QVERIFY(hosted.show());
        hosted.game->start();
        hosted.game->answers.clear();
        play(hosted, keys);
        QCOMPARE(hosted.game->answers, answers);
    }

    // In a 500 px high view the pattern sits at 0.45 of the height (225) and is centred across.
    // One right answer takes 4 to 14, and the next wrong one brings it back to 4, where another
    // wrong answer leaves it. A new game hands its shape on to the pattern.
    void fruitRulesAndPlace()
    {
        Hosted<FruitGame> hosted({800, 500});
        QVERIFY(hosted.show());
        auto& game = *hosted.game;
        QVERIFY(game.pattern());
        QCOMPARE(game.pattern()->position().y(), 0.45 * 500);
        QCOMPARE(game.pattern()->position().x(), 400.0);
        // The generated silhouettes were loaded: the picture has shape dots.
        QVERIFY(!game.pattern()->shapeDots().empty());
        game.start();
        game.handleInput(game.shape());
        QCOMPARE(game.separation(), 14.0);
        game.newGame();
        QCOMPARE(game.pattern()->shapeType(), game.shape());
        game.handleInput(wrongShape(game.shape()));
        QCOMPARE(game.separation(), 4.0);
        game.handleInput(wrongShape(game.shape()));
        QCOMPARE(game.separation(), 4.0);
        QCOMPARE(hosted.sound.played, (QStringList{"success", "failed", "failed"}));
        QCOMPARE(hosted.log, (QStringList{"训练开始", "right", "wrong", "wrong"}));
    }

    // With Space held, an arrow answers and Space adds the same answer rather than a restart.
    // Releasing the arrow with Space still held gives a restart again.
    void ringKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("left: same") << "+Left" << QStringList{"same"};
        QTest::newRow("right: different") << "+Right" << QStringList{"different"};
        QTest::newRow("left and space: same, no restart") << "+Left +Space" << QStringList{"same", "same"};
        QTest::newRow("left and right: same") << "+Right +Left" << QStringList{"different", "same"};
        QTest::newRow("space alone: restart") << "+Space" << QStringList{"restart"};
        QTest::newRow("releasing the arrow leaves space") << "+Space +Left -Left"
                                                          << QStringList{"restart", "same", "restart"};
    }
    // Answers are not cleared after start, since starting goes through neither key handling nor
    // handleInput.
    void ringKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, answers);
        Hosted<RingGame> hosted;
        QVERIFY(hosted.show());
        hosted.game->start();
        play(hosted, keys);
        QCOMPARE(hosted.game->answers, answers);
    }

    // Keys before start give no answer, but a direct call is not held back by the key handling;
    // the separation reads 10 after it.
    void ringRules()
    {
        Hosted<RingGame> hosted;
        QVERIFY(hosted.show());
        auto& game = *hosted.game;
        play(hosted, "+Left -Left");
        QVERIFY(game.answers.isEmpty()); // not started
        game.handleInput(shape_fusion::InputType::consistent);
        QCOMPARE(game.separation(), 10.0);

        // The glasses type reaches the pattern, and the pattern shows the game's outer shape.
        // isConsistent must agree with comparing the two shapes.
        game.setGlassesType(GlassesType::blueRed);
        QCOMPARE(game.pattern()->glassesType, GlassesType(GlassesType::blueRed));
        QCOMPARE(game.pattern()->outerShape, game.outerShape());
        QCOMPARE(game.innerShape() == game.outerShape(), game.isConsistent());
        game.start();
        const quint64 dotsBefore = game.pattern()->shapeDots().size() + game.pattern()->backgroundDots().size();
        game.start(); // keeps the ring and the separation
        QCOMPARE(game.pattern()->shapeDots().size() + game.pattern()->backgroundDots().size(), dotsBefore);

        // Picks the input that is right or wrong for the current ring, then deals a new pattern.
        // From 10, right gives 20, wrong gives 10, and wrong again stays at the floor of 10.
        // Thirty-one rights would reach 320 but are capped at 300.
        auto answer = [&game](bool right) {
            const bool same = game.isConsistent() == right;
            game.handleInput(same ? shape_fusion::InputType::consistent : shape_fusion::InputType::inconsistent);
            game.generateNewPattern();
        };
        answer(true);
        QCOMPARE(game.separation(), 20.0);
        QCOMPARE(game.pattern()->separation(), 20.0);
        answer(false);
        QCOMPARE(game.separation(), 10.0);
        answer(false);
        QCOMPARE(game.separation(), 10.0);
        for (int i = 0; i < 31; ++i)
            answer(true);
        QCOMPARE(game.separation(), 300.0);
        QCOMPARE(hosted.sound.played.mid(0, 3), (QStringList{"success", "failedLow", "failedLow"}));
        play(hosted, "+Space");
        QCOMPARE(game.separation(), 10.0);
        QCOMPARE(game.pattern()->separation(), 10.0);
    }

    // The settings may be confirmed before the game view has loaded the game.
    void settingsBeforeThePatternExists()
    {
        // Neither game is shown yet, so neither has a pattern. The settings and the answers made
        // now must reach the patterns built once the views show; for the E game that means 4 plus
        // 10, so 14.
        Hosted<RingGame> ring;
        ring.game->setGlassesType(GlassesType::blueRed);
        ring.game->start();
        ring.game->handleInput(shape_fusion::InputType::restart);
        Hosted<EGame> e;
        e.game->setGlassesType(GlassesType::blueRed);
        e.game->start();
        e.game->handleDirectionInput(e.game->direction());
        QCOMPARE(e.game->separation(), 14.0);
        QVERIFY(ring.show() && e.show());
        QCOMPARE(ring.game->pattern()->glassesType, GlassesType(GlassesType::blueRed));
        QCOMPARE(ring.game->pattern()->outerShape, ring.game->outerShape());
        QCOMPARE(e.game->pattern()->glassesType, GlassesType(GlassesType::blueRed));
        QCOMPARE(e.game->pattern()->direction(), e.game->direction());
        QCOMPARE(e.game->pattern()->separation(), 14.0);
    }

    void removingTheViewDisposesThePictures()
    {
        // The shared pointer keeps the game alive after the host goes. Deleting the view must
        // clear the pattern's pictures, even though the game and its pattern remain.
        std::shared_ptr<EGame> game;
        {
            Hosted<EGame> hosted;
            QVERIFY(hosted.show());
            hosted.tick(1.0 / 60);
            fusiontest::frameShowingChanges(hosted.view);
            QVERIFY(!hosted.game->pattern()->leftImage().isNull());
            game = hosted.game;
            delete hosted.view;
        }
        QVERIFY(game->pattern()->leftImage().isNull());
    }
};

QTEST_MAIN(TestFusionGames)
#include "test_fusion_games.moc"
