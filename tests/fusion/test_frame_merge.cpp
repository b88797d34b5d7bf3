// The outline-cue game: a named picture's shape in random dots, drifting apart
// one pixel at least every 100 ms of a monotonic clock up to 300; the pick of
// the picture never repeats itself, across resets and across both entries.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/utils/asset_bundle.h"
#include "common/utils/screen_height.h"
#include "fusion_fixture.h"
#include "games/binocular_vision/merge_view/frame_merge/frame_merge_widget.h"
#include "support/hang_guard.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using frame_merge::FramePattern;
using fusiontest::Hosted;
using fusiontest::play;
using kittest::clickCentreOf;

namespace {

// Test subclass whose clock reads the public `now` field, so a test moves time by adding to `now`
// instead of waiting. Only the sound service is kept from the services passed in. Every state text
// the game reports is appended to `log`, in order.
class FrameGame : public frame_merge::FrameMergeGame {
public:
    // On a clock of its own, moved apart from the view's frames.
    FrameGame(ScreenServices services, QStringList* log)
        : FrameMergeGame(ScreenServices{.sound = services.sound, .clock = [this] { return now * 1000; }},
                         {.onStateChanged = [log](const QString& text) { *log << text; }},
                         frame_merge::PictureSet::outlines)
    {
    }
    // Milliseconds.
    qint64 now = 5'000;
};

} // namespace

class TestFrameMerge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test. It fixes the screen height at 500 and clears the static pick state,
    // so each test starts with lastImageIndex at -1 and no pick carried over from an earlier test.
    void init()
    {
        setScreenHeight(500);
        FramePattern::resetImageIndicesForTesting();
    }

    // Forty patterns alternate outline (even game) and filled (odd game), each built once and
    // reset ten times: 11 picks per pattern, 440 in all. The picked index is static and shared by
    // both sets, so a new pattern's first pick is checked against the previous pattern's last.
    void picksNeverRepeatAcrossBothSets()
    {
        QCOMPARE(FramePattern::lastImageIndex(), -1);
        QList<int> picks;
        QSet<int> seen;
        for (int game = 0; game < 40; ++game) {
            // For example, game 0 builds an outline pattern and game 1 a filled one.
            FramePattern pattern(game % 2 == 1, GlassesType::redBlue, {100, 100}, {200, 200}, 0);
            picks << FramePattern::currentImageIndex();
            for (int reset = 0; reset < 10; ++reset) {
                pattern.reset();
                picks << FramePattern::currentImageIndex();
            }
        }
        // Each neighbouring pair must differ, including at a boundary between patterns; the
        // failure message names the position in `picks`.
        for (int i = 1; i < picks.size(); ++i)
            QVERIFY2(picks[i] != picks[i - 1], qPrintable(QString::number(i)));
        for (int pick : picks)
            seen.insert(pick);
        // Over 440 picks exactly five distinct indices turn up, the same count every picture set
        // reaches in the dot test below.
        QCOMPARE(seen.size(), 5);
        // lastImageIndex follows the most recent pick, here the last reset of the last pattern.
        QCOMPARE(FramePattern::lastImageIndex(), picks.last());
    }

    // Every picture of both sets gives a shape the eyes can find: enough shape
    // dots at the size of a 1280×720 window.
    void everyPictureHoldsEnoughShapeDots_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::newRow("outlines") << false;
        QTest::newRow("filled") << true;
    }
    // Uses the 720 px height and a 432 px pattern centred at x 640, then checks the dots of each
    // of the five pictures of one set.
    void everyPictureHoldsEnoughShapeDots()
    {
        QFETCH(bool, filled);
        setScreenHeight(720);
        FramePattern pattern(filled, GlassesType::redBlue, {640, 324}, {432, 432}, 0);
        // Loads the pictures before any reset, so each reset finds its mask ready.
        pattern.preloadImages();
        QHash<int, int> fewest;
        // Stops as soon as all five indices have been seen, or after 200 resets, whichever comes
        // first.
        for (int reset = 0; reset < 200 && fewest.size() < 5; ++reset) {
            pattern.reset();
            const int index = FramePattern::currentImageIndex();
            const int dots = int(pattern.shapeDots().size());
            // Dot placement is random, so the smallest count seen for each index is kept. For
            // example, index 2 picked with 180 dots and later with 160 keeps 160.
            fewest[index] = fewest.contains(index) ? std::min(fewest[index], dots) : dots;
            // Every picked picture must map to a non-empty shape name.
            QVERIFY(!FramePattern::shapeName(pattern.getCurrentImagePath()).isEmpty());
        }
        QCOMPARE(fewest.size(), 5);
        // Every picture must reach at least 150 shape dots even at its fewest; the message gives
        // the picture's path and its count.
        for (auto it = fewest.cbegin(); it != fewest.cend(); ++it)
            QVERIFY2(it.value() >= 150, qPrintable(pattern.imagePaths().at(it.key()) + ": " + QString::number(it.value())));
    }

    // The same name sits at index 4 of the outline list and index 1 of the filled list, so the
    // name follows the path, not the index. A path in neither list gives an empty name.
    void namesOfTheTwoSets()
    {
        QCOMPARE(FramePattern::shapeName(FramePattern::outlineImagePaths().at(4)), QStringLiteral("苹果"));
        QCOMPARE(FramePattern::shapeName(FramePattern::filledImagePaths().at(1)), QStringLiteral("苹果"));
        QCOMPARE(FramePattern::shapeName(FramePattern::outlineImagePaths().at(3)), QStringLiteral("五角星"));
        QCOMPARE(FramePattern::shapeName(FramePattern::filledImagePaths().at(4)), QStringLiteral("五角星"));
        QCOMPARE(FramePattern::shapeName(FramePattern::outlineImagePaths().at(1)), QStringLiteral("棱形"));
        QCOMPARE(FramePattern::shapeName(QStringLiteral("assets/res/other.png")), QString());
    }

    // Points the asset root at an empty temporary directory, so no picture can be read. Each reset
    // must then end with no mask and no dots of either kind, and must not fail.
    void unreadablePicturesGiveNoDotsAndNoFailure()
    {
        QTemporaryDir empty;
        AssetBundle::setRootForTesting(empty.path());
        FramePattern pattern(true, GlassesType::redBlue, {100, 100}, {200, 200}, 0);
        pattern.preloadImages();
        for (int reset = 0; reset < 10; ++reset) {
            pattern.reset();
            QVERIFY(!pattern.currentMask());
            QVERIFY(pattern.shapeDots().empty());
            QVERIFY(pattern.backgroundDots().empty());
        }
        AssetBundle::setRootForTesting(QString());
    }

    void growthIsPacedByTheClock()
    {
        Hosted<FrameGame> hosted;
        QVERIFY(hosted.show());
        auto& game = *hosted.game;
        QVERIFY(game.pattern());
        QVERIFY(game.pattern()->shapeDots().empty()); // no dots before the first reset
        QVERIFY(game.pattern()->backgroundDots().empty());
        hosted.tick(0.2);
        QCOMPARE(game.separation(), 0.0); // not started
        // Starting runs the first reset: the dots appear and the start text is the only log entry
        // so far.
        game.start();
        QVERIFY(!game.pattern()->shapeDots().empty());
        QCOMPARE(hosted.log, QStringList{"训练开始"});

        struct Step {
            qint64 advance;
            double separation;
        };
        // The first frame after a reset steps at once, then the first frame 100 ms after the last step.
        const Step steps[] = {{0, 1}, {50, 1}, {49, 1}, {1, 2}, {99, 2}, {150, 3}, {100, 4}};
        // Time is cumulative from the start. At 0 ms the separation steps to 1. At 50 and 99 ms it
        // stays at 1, and at 100 ms it becomes 2. At 199 ms it is still 2. At 349 ms it becomes
        // only 3, although 150 ms have passed: each frame steps once and never catches up. At 449
        // ms it becomes 4.
        for (const Step& step : steps) {
            game.now += step.advance;
            hosted.tick(0.016);
            QCOMPARE(game.separation(), step.separation);
        }
        // The pattern and the separation notifier both follow the game's value.
        QCOMPARE(game.pattern()->separation(), 4.0);
        QCOMPARE(game.separationNotifier().value(), 4.0);

        game.isStarted = false; // the settings dialog is open
        // A full second passes while the game is stopped; no step may come of it.
        game.now += 1000;
        hosted.tick(0.016);
        QCOMPARE(game.separation(), 4.0);
        game.isStarted = true;

        // Steps of 100 ms, one per frame, until the 300 cap.
        while (game.separation() < 300) {
            game.now += 100;
            hosted.tick(0.016);
        }
        // On the frame that reaches 300 the game still animates. The next frame stops the
        // animation, and a later one leaves the separation at 300.
        QVERIFY(game.isAnimating());
        game.now += 100;
        hosted.tick(0.016);
        QVERIFY(!game.isAnimating());
        game.now += 100;
        hosted.tick(0.016);
        QCOMPARE(game.separation(), 300.0);

        // Space resets the separation to 0 and picks a new picture with a non-empty name. The
        // first frame after that steps at once, as after any reset.
        play(hosted, "+Space");
        QCOMPARE(game.separation(), 0.0);
        QVERIFY(game.shapeNameNotifier().value() != QString());
        hosted.tick(0.016);
        QCOMPARE(game.separation(), 1.0); // the growth resumes
    }

    void screenShowsTheNameAndTheSeparation()
    {
        fusiontest::Played<frame_merge::FrameMergeWidget> played;
        QVERIFY(played.open(true));
        auto& root = played.window;
        frame_merge::FrameMergeWidget* screen = played.screen;
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        played.answerSettings();
        const QString firstLine = QStringLiteral("训练前，请配戴好红蓝眼镜");
        QTRY_VERIFY_WITH_TIMEOUT(root.card(firstLine), kittest::kHangGuardMs);
        QVERIFY(fusiontest::hasLabel(root.card(firstLine), QStringLiteral("3. 根据提示，努力将物体看成凸出或凹进的形状")));
        clickCentreOf(root.card(firstLine)->actionButtons().at(0));
        auto& game = screen->game();
        QTRY_VERIFY_WITH_TIMEOUT(game.isStarted, kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
        QVERIFY(fusiontest::hasLabel(screen, QStringLiteral("按重置键重新开始")));
        const auto line = [&] {
            return QStringLiteral("当前形状：") + FramePattern::shapeName(game.pattern()->getCurrentImagePath()) +
                   QStringLiteral("  |  当前距离：") + QString::number(game.separation(), 'f', 1);
        };
        // The growth is paced by the screen's clock.
        root.frame(0.016);
        QCOMPARE(game.separation(), 1.0);
        played.advance(50);
        root.frame(0.016);
        QCOMPARE(game.separation(), 1.0);
        played.advance(50);
        root.frame(0.016);
        QCOMPARE(game.separation(), 2.0);
        QCOMPARE(screen->separationLabel()->text(), line());
        QVERIFY(screen->separationLabel()->text().startsWith(QStringLiteral("当前形状：")));

        const int before = FramePattern::currentImageIndex();
        clickCentreOf(screen->refreshButton());
        QVERIFY(FramePattern::currentImageIndex() != before);
        QCOMPARE(screen->separationLabel()->text(), line());
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
        const int afterRefresh = FramePattern::currentImageIndex();
        root.key(Qt::Key_Space); // the keys still reach the game
        QVERIFY(FramePattern::currentImageIndex() != afterRefresh);
    }
};

QTEST_MAIN(TestFrameMerge)
#include "test_frame_merge.moc"
