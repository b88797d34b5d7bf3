// The rotating pairs: one animal in the centre, eight circling pairs of which
// exactly one has the centre's separation; real clicks at the pairs' turned
// places, time by update(dt), and the screen's dialogs answered or closed from
// outside.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/utils/screen_height.h"
#include "fusion_fixture.h"
#include "games/binocular_vision/merge_view/animal_bound/animal_bound_widget.h"
#include "games/kit/firework_component.h"
#include "games/kit/picture_store.h"
#include "support/hang_guard.h"

#include <QtTest>
#include <cmath>

using animal_bound::AnimalBoundGame;
using animal_bound::FusionPair;
using fusiontest::Hosted;
using kittest::clickCentreOf;

namespace {

// Turns the game's callbacks into lines of the test's log: each score change becomes "score N",
// each state text is logged as it comes, and time changes are dropped. Its (ScreenServices,
// QStringList*) constructor is the form Hosted tries first, so the game gets the window's
// recording sound and fake clock.
class AnimalGame : public AnimalBoundGame {
public:
    AnimalGame(ScreenServices services, QStringList* log)
        : AnimalBoundGame(std::move(services),
                          {.onScoreChanged = [log](int score) { *log << QStringLiteral("score %1").arg(score); },
                           .onStateChanged = [log](const QString& text) { *log << text; },
                           .onTimeChanged = [](int) {}})
    {
    }
};

// Counts the moving pairs whose separation equals the centre pair's. Each comparison adds 1 or 0,
// so a well-formed round gives exactly 1.
int matches(const AnimalBoundGame& game)
{
    int count = 0;
    for (const auto& pair : game.movingPairs())
        count += pair->separation() == game.centerSeparation();
    return count;
}

// Returns the first moving pair that matches the centre (answer true) or the first that does not
// (answer false), or null if there is none. Callers dereference the result directly, so they rely
// on a round of 8 pairs with one match holding at least one of each.
const FusionPair* pairWith(const AnimalBoundGame& game, bool answer)
{
    for (const auto& pair : game.movingPairs())
        if ((pair->separation() == game.centerSeparation()) == answer)
            return pair.get();
    return nullptr;
}

// Rounds a canvas position to whole pixels, maps it from the view into its top-level window and
// clicks the window there. The tap then reaches the game through the window's real mouse path,
// which QTEST_QPA_MOUSE_HANDLING enables.
void clickCanvas(QWidget* view, const pyrix::Vec2& at)
{
    kittest::clickWindowAt(view->window(), view->mapTo(view->window(), QPoint(int(std::lround(at.x())), int(std::lround(at.y())))));
}

} // namespace

class TestAnimalBound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test starts at a screen height of 600, the length the ring's radius is taken from:
    // 0.35 × 600 = 210 below.
    void init() { setScreenHeight(600); }

    void everyRoundHasOneMatchAndDrawsAtOnce()
    {
        // An 800 × 600 view puts the ring's centre at (400, 300), the numbers the position checks
        // below use.
        Hosted<AnimalGame> hosted({800, 600});
        QVERIFY(hosted.show());
        auto& game = *hosted.game;
        // Five hundred fresh rounds sample the random layout. Each must have 8 moving pairs,
        // exactly one match, loaded pictures, the current animal as every pair's left picture, and
        // separations of only 0 or ±20.
        for (int round = 0; round < 500; ++round) {
            game.resetRound();
            QCOMPARE(int(game.movingPairs().size()), 8);
            QCOMPARE(matches(game), 1);
            QVERIFY(game.centerPair()->hasImages());
            for (const auto& pair : game.movingPairs()) {
                QVERIFY(pair->hasImages());
                QCOMPARE(pair->leftPath(), game.currentImagePath());
                QVERIFY(pair->separation() == 0 || std::abs(pair->separation()) == 20);
            }
        }
        // One tick and one grab draw a real frame, so the picture store and the tint cache have
        // been used before their counts are checked.
        hosted.tick(1.0 / 60);
        hosted.view->grab();
        // Five animals, decoded once each for the run; each tinted copy made once.
        QVERIFY(storedPictureDecodes() <= 5);
        // With five animals this allows at most two tinted copies each.
        QVERIFY(game.tintedPictures().count() <= 10);
        // The game's children hold at least the 8 moving pairs plus the centre pair.
        QCOMPARE(int(game.children().size()) >= 9, true);
    }

    void clicksAtTheTurnedPairs()
    {
        Hosted<AnimalGame> hosted({800, 600});
        QVERIFY(hosted.show());
        auto& game = *hosted.game;
        // After start, 2.5 s of fake time gives an angle of 0.5, so the ring turns 0.2 rad per
        // second.
        game.start();
        hosted.tick(2.5);
        QVERIFY(std::abs(game.rotationAngle() - 0.5) < 1e-9);
        // Pair i sits at 0.5 + i·π/4 on the ring, so the eight pairs stay 45° apart as it turns.
        for (size_t i = 0; i < game.movingPairs().size(); ++i) {
            const pyrix::Vec2 expected = game.calculatePosition(0.5 + double(i) * M_PI / 4);
            QVERIFY(game.movingPairs()[i]->position().distanceTo(expected) < 1e-9);
        }
        // The ring has r = 0.35 × 600 round the centre and turns clockwise.
        QVERIFY(std::abs(game.movingPairs()[0]->position().x() - (400 + 210 * std::cos(0.5))) < 1e-9);
        // A positive angle puts pair 0 below the centre because screen y grows downward, which is
        // why the ring looks clockwise.
        QVERIFY(game.movingPairs()[0]->position().y() > 300);

        hosted.log.clear();
        // A wrong tap at score 0 keeps the score at 0 and logs the state text before the score.
        clickCanvas(hosted.view, pairWith(game, false)->position());
        QCOMPARE(game.score(), 0); // never below 0
        QCOMPARE(hosted.log, (QStringList{"答错了！", "score 0"}));
        // Neither this tap nor the one in the empty corner adds anything, so the log stays at its
        // two lines.
        clickCanvas(hosted.view, game.centerPair()->position()); // the centre takes no taps
        clickCanvas(hosted.view, {20, 20});
        QCOMPARE(hosted.log.size(), 2);

        const auto oldCentre = game.centerPair();
        const pyrix::Vec2 hit = pairWith(game, true)->position();
        // The offset (20, −20) is about 28.3 from the pair's centre, inside the hit radius 50 /
        // 1.5 ≈ 33.3.
        clickCanvas(hosted.view, {hit.x() + 20, hit.y() - 20}); // within 50 / 1.5 of its centre
        // A right tap adds 10 and starts a new round: a new centre pair, again with exactly one
        // match.
        QCOMPARE(game.score(), 10);
        QVERIFY(game.centerPair() != oldCentre);
        QCOMPARE(matches(game), 1);
        // The firework is looked for among the children only after a tick has let the success
        // effect be added and run.
        hosted.tick(1.0 / 60);
        bool firework = false;
        for (int i = 0; i < game.children().size(); ++i)
            firework |= dynamic_cast<FireworkEffect*>(&game.children().at(i)) != nullptr;
        QVERIFY(firework);
        // A wrong tap now takes 5 off, 10 → 5. The sounds are recorded in tap order.
        clickCanvas(hosted.view, pairWith(game, false)->position());
        QCOMPARE(game.score(), 5);
        QCOMPARE(hosted.sound.played, (QStringList{"failed", "success", "failed"}));
    }

    // leftRed is true only for the blue-red glasses, whatever the mode, so the rows check that the
    // mode does not change the colours.
    void pairColoursFollowTheGlassesOnly_data()
    {
        QTest::addColumn<int>("glasses"); // -1 unset
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("leftRed");
        QTest::newRow("unset") << -1 << int(Mode::close) << false;
        QTest::newRow("redBlue") << int(GlassesType::redBlue) << int(Mode::close) << false;
        QTest::newRow("blueRed") << int(GlassesType::blueRed) << int(Mode::close) << true;
        QTest::newRow("blueRed, divergence") << int(GlassesType::blueRed) << int(Mode::open) << true;
        QTest::newRow("redBlue, divergence") << int(GlassesType::redBlue) << int(Mode::open) << false;
    }
    void pairColoursFollowTheGlassesOnly()
    {
        QFETCH(int, glasses);
        QFETCH(int, mode);
        QFETCH(bool, leftRed);
        // The mode is written to the shared record before the pair is built, in case the pair
        // reads it when made.
        sharedSVBean()->mode = Mode::Value(mode);
        std::optional<GlassesType> type;
        if (glasses >= 0)
            type = GlassesType::Value(glasses);
        // Both copies use the same picture with a separation of 80. The magenta fill means only
        // pure red or pure blue pixels can come from the tinted copies.
        FusionPair pair(QStringLiteral("assets/res/img_fish_f.png"), QStringLiteral("assets/res/img_fish_f.png"), type,
                        {100, 50}, {50, 50}, 80, std::make_shared<TintedPictures>());
        QImage frame(200, 100, QImage::Format_ARGB32_Premultiplied);
        frame.fill(0xFFFF00FF);
        QPainter painter(&frame);
        painter.translate(100, 50);
        pair.render(painter);
        painter.end();
        // 80 apart: the left copy lies left of x = 100, the right copy right of it.
        int red = 0, blue = 0;
        // Only the left half (x < 100) is counted. min(red, blue) == 0 means it holds a single
        // colour, and leftRed says which one.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                red += frame.pixel(x, y) == 0xFFFF0000;
                blue += frame.pixel(x, y) == 0xFF0000FF;
            }
        QVERIFY(red + blue > 300);
        QCOMPARE(red > blue, leftRed);
        QVERIFY(std::min(red, blue) == 0);
    }

    void anUnreadablePictureDrawsNothing()
    {
        // A picture path that cannot be read leaves the pair without images.
        FusionPair pair(QStringLiteral("assets/res/missing.png"), QStringLiteral("assets/res/missing.png"), {},
                        {25, 25}, {50, 50}, 0, std::make_shared<TintedPictures>());
        QVERIFY(!pair.hasImages());
        QImage frame(50, 50, QImage::Format_ARGB32_Premultiplied);
        frame.fill(0xFFFF00FF);
        QPainter painter(&frame);
        pair.render(painter);
        painter.end();
        // Every pixel must still be the magenta fill, so render draws nothing at all for such a
        // pair.
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                QCOMPARE(frame.pixel(x, y), 0xFFFF00FFu);
    }

    void screenInstructionsPauseAndResume()
    {
        fusiontest::Played<animal_bound::AnimalBoundWidget> played;
        QVERIFY(played.open());
        auto& root = played.window;
        animal_bound::AnimalBoundWidget* screen = played.screen;
        const QString firstLine = QStringLiteral("训练前，请配戴好红蓝眼镜");
        // The instructions come before the settings on this screen. Each QTRY waits at most the
        // hang guard's time.
        QTRY_VERIFY_WITH_TIMEOUT(root.card(firstLine), kittest::kHangGuardMs); // the instructions come first
        QVERIFY(!root.settings());
        QVERIFY(fusiontest::hasLabel(screen, QStringLiteral("操作说明：点击与中央图形相同的旋转图形")));
        AlertCard* tutorial = root.card(firstLine);
        QCOMPARE(int(tutorial->actionButtons().size()), 1);
        clickCentreOf(tutorial->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        played.answerSettings();
        auto& game = screen->game();
        QTRY_VERIFY_WITH_TIMEOUT(game.isPlaying, kittest::kHangGuardMs);
        QCOMPARE(game.bean, sharedSVBean());
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
        // From here the engine's own frames no longer move the game; only the update(dt) calls
        // below do.
        game.pauseEngine(); // time from here on only by update(dt)

        game.update(1.0);
        const double angle = game.rotationAngle();
        QVERIFY(angle > 0);
        // The help button reopens the instructions, now with two buttons, and stops play.
        // update(5.0) then leaves the angle unchanged.
        clickCentreOf(screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.card(firstLine), kittest::kHangGuardMs);
        QVERIFY(!game.isPlaying);
        game.update(5.0);
        QCOMPARE(game.rotationAngle(), angle);
        QCOMPARE(int(root.card(firstLine)->actionButtons().size()), 2);
        // The second button resumes play at the same angle and gives focus back to the game view.
        clickCentreOf(root.card(firstLine)->actionButtons().at(1)); // "继续训练"
        QTRY_VERIFY_WITH_TIMEOUT(game.isPlaying, kittest::kHangGuardMs);
        QCOMPARE(game.rotationAngle(), angle);
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);

        // The training run ends after 3600 s of play.
        game.update(3600);
        QVERIFY(!game.isPlaying);
        QTRY_VERIFY_WITH_TIMEOUT(root.card(QStringLiteral("本轮结束\n得分: 0")), kittest::kHangGuardMs);
        clickCentreOf(root.card(QStringLiteral("本轮结束\n得分: 0"))->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(game.isPlaying, kittest::kHangGuardMs);
        QVERIFY(!root.settings()); // no settings again
        QCOMPARE(game.remainingSeconds(), 3600);
        QCOMPARE(game.rotationAngle(), 0.0);

        // "重新开始" asks for the settings; closed from outside, nothing starts.
        clickCentreOf(screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.card(firstLine), kittest::kHangGuardMs);
        clickCentreOf(root.card(firstLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        // Closing the settings route without answering leaves the game stopped and still on the
        // shared record.
        root.navigator->closeTopRoute();
        QTRY_VERIFY_WITH_TIMEOUT(!root.settings(), kittest::kHangGuardMs);
        QVERIFY(!game.isPlaying);
        QCOMPARE(game.bean, sharedSVBean());
    }

    // Closing the very first settings keeps the game on its own record, not the shared one. A
    // second closeTopRoute closes the screen itself, and the QPointer goes null once the widget is
    // deleted.
    void screenClosedDuringTheFirstSettings()
    {
        fusiontest::Played<animal_bound::AnimalBoundWidget> played;
        QVERIFY(played.open());
        auto& root = played.window;
        animal_bound::AnimalBoundWidget* screen = played.screen;
        const auto ownRecord = screen->game().bean;
        const QString firstLine = QStringLiteral("训练前，请配戴好红蓝眼镜");
        QTRY_VERIFY_WITH_TIMEOUT(root.card(firstLine), kittest::kHangGuardMs);
        clickCentreOf(root.card(firstLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        root.navigator->closeTopRoute(); // the daily limit
        QTRY_VERIFY_WITH_TIMEOUT(!root.settings(), kittest::kHangGuardMs);
        QCOMPARE(screen->game().bean, ownRecord);
        QVERIFY(!screen->game().isPlaying);
        QPointer<QWidget> alive(screen);
        root.navigator->closeTopRoute();
        QTRY_VERIFY_WITH_TIMEOUT(!alive, kittest::kHangGuardMs);
    }
};

QTEST_MAIN(TestAnimalBound)
#include "test_animal_bound.moc"
