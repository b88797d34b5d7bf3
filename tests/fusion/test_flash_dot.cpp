// The flashing random-dot game: its figure blinks half a second on, half a
// second off, by real frames; its two pictures drift apart on an event-loop
// timer while started; space starts over. Real keys into a real game view and
// real clicks on its screen.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/utils/screen_height.h"
#include "fusion_fixture.h"
#include "games/binocular_vision/merge_view/flash_dot/flash_dot_widget.h"
#include "support/hang_guard.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

using flash_dot::FlashPattern;
using flash_dot::ShapeType;
using fusiontest::Hosted;
using fusiontest::play;
using kittest::clickCentreOf;

namespace {

// Logs each state text the game reports, so the tests can count its starts.
class FlashGame : public flash_dot::FlashDotGame {
public:
    FlashGame(ScreenServices services, QStringList* log)
        : FlashDotGame(std::move(services), {.onStateChanged = [log](const QString& text) { *log << text; }})
    {
    }
};

// Pixels that are not the magenta background: the dots, red, blue or black.
int dotPixels(const QImage& frame)
{
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            count += frame.pixel(x, y) != 0xFFFF00FF;
    return count;
}

// Emits the difficulty timer's timeout through the meta-object, so one growth step happens at once
// without waiting the 300 ms interval.
void growthTick(flash_dot::FlashDotGame& game)
{
    QVERIFY(game.difficultyTimer());
    QMetaObject::invokeMethod(game.difficultyTimer(), "timeout");
}

} // namespace

class TestFlashDot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The shared record outlives each test, so the mode is set back to close before every one,
    // along with a screen height of 500.
    void init()
    {
        setScreenHeight(500);
        sharedSVBean()->mode = Mode::close;
    }

    void blinksByFramesFromCreation()
    {
        // Blinking is checked on a 600 × 400 view, driven by the fake clock through Hosted::tick,
        // with no real waiting.
        Hosted<FlashGame> hosted({600, 400});
        QVERIFY(hosted.show());
        auto& pattern = *hosted.game->pattern();
        QCOMPARE(pattern.position().x(), 300.0);
        QCOMPARE(pattern.position().y(), 220.0);
        QCOMPARE(pattern.size().x(), 280.0);

        hosted.tick(0.1); // 50 of 500
        QVERIFY(!pattern.hidden());
        // frameShowingChanges waits for the worker that makes the dot pictures, so the grab shows
        // the current dots.
        QVERIFY(dotPixels(fusiontest::frameShowingChanges(hosted.view)) > 1000);
        // Starting makes new dots, which are not recorded until the figure is next shown.
        hosted.game->start(); // new dots, not recorded yet
        const int recordings = pattern.recordingCount();
        hosted.tick(0.5); // 300: hidden
        QVERIFY(pattern.hidden());
        // While hidden nothing is drawn, so a plain grab suffices and the recording count does not
        // move.
        QCOMPARE(dotPixels(hosted.view->grab().toImage()), 0);
        QCOMPARE(pattern.recordingCount(), recordings); // hidden records nothing
        hosted.tick(0.3); // 450
        QCOMPARE(dotPixels(hosted.view->grab().toImage()), 0);
        // At 550 ms into the cycle the figure shows again, and exactly one new recording has been
        // made.
        hosted.tick(0.2); // 550: the next second's shown half
        QVERIFY(!pattern.hidden());
        QVERIFY(dotPixels(fusiontest::frameShowingChanges(hosted.view)) > 1000);
        QCOMPARE(pattern.recordingCount(), recordings + 1);
        // It blinks whether or not the game is started.
        hosted.game->isStarted = false;
        hosted.tick(0.5);
        QVERIFY(pattern.hidden());
    }

    // No timer exists before start. start makes a repeating 300 ms timer, and one tick raises the
    // separation 4 → 5.
    void growthIsOneTimerTickingWhilePaused()
    {
        Hosted<FlashGame> hosted;
        QVERIFY(hosted.show());
        auto& game = *hosted.game;
        QVERIFY(!game.difficultyTimer());
        game.start();
        QPointer<QTimer> first = game.difficultyTimer();
        QVERIFY(first && first->isActive() && !first->isSingleShot());
        QCOMPARE(first->interval(), 300);
        growthTick(game);
        QCOMPARE(game.separation(), 5.0);

        // The second start deletes the first timer, which nulls its QPointer, and sets the
        // separation back to 4.
        game.start(); // a second start replaces the growth, it does not add one
        QVERIFY(!first);
        QCOMPARE(game.separation(), 4.0);
        growthTick(game);
        QCOMPARE(game.separation(), 5.0);
        // The pattern and the separation notifier follow the game's value.
        QCOMPARE(game.pattern()->separation(), 5.0);
        QCOMPARE(game.separationNotifier().value(), 5.0);

        // Growth ignores the engine pause but stops once isStarted is false.
        game.pauseEngine();
        growthTick(game);
        QCOMPARE(game.separation(), 6.0);
        game.isStarted = false; // the settings dialog is open
        growthTick(game);
        QCOMPARE(game.separation(), 6.0);
        // Each start logs the start text once.
        QCOMPARE(hosted.log, (QStringList{"训练开始", "训练开始"}));

        // Deleting the view destroys the game, and its timer goes with it.
        QPointer<QTimer> timer = game.difficultyTimer();
        delete hosted.view; // removes the game
        QVERIFY(!timer);
    }

    // Before start the space key does nothing. After 20 ticks the separation is 4 + 20 = 24.
    void spaceHeldResetsOnEveryEvent()
    {
        Hosted<FlashGame> hosted;
        QVERIFY(hosted.show());
        auto& game = *hosted.game;
        play(hosted, "+Space");
        QVERIFY(!game.difficultyTimer()); // not started: keys do nothing
        game.start();
        for (int i = 0; i < 20; ++i)
            growthTick(game);
        QCOMPARE(game.separation(), 24.0);
        // Each press resets the separation to 4, auto-repeated ones included.
        play(hosted, "+Space");
        QCOMPARE(game.separation(), 4.0);
        growthTick(game);
        play(hosted, "*Space");
        QCOMPARE(game.separation(), 4.0);
        growthTick(game);
        // With space held, a press of A also brings the separation from 5 back to 4.
        play(hosted, "+A"); // another key while space is held
        QCOMPARE(game.separation(), 4.0);
        play(hosted, "-Space -A +A");
        growthTick(game);
        QCOMPARE(game.separation(), 5.0);
    }

    // With a = 100, the triangle shape is tested as a rhombus: a tall from centre to tip, 1.15a =
    // 115 across. At y = ±0.5a its edge is at x = 0.575a, so 0.57a falls inside and 0.58a outside.
    // The circle has radius a, so (0.8a, 0.8a), about 113 away, is outside. The square's edges at
    // ±a count as inside.
    void figures_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("inside");
        const double a = 100;
        const double side = 1.15 * a;
        QTest::newRow("rhombus top corner") << int(ShapeType::triangle) << 0.0 << -a << true;
        QTest::newRow("rhombus bottom corner") << int(ShapeType::triangle) << 0.0 << a << true;
        QTest::newRow("rhombus right corner") << int(ShapeType::triangle) << side << 0.0 << true;
        QTest::newRow("rhombus left corner") << int(ShapeType::triangle) << -side << 0.0 << true;
        QTest::newRow("past the right corner") << int(ShapeType::triangle) << side + 1e-6 << 0.0 << false;
        QTest::newRow("above the top corner") << int(ShapeType::triangle) << 0.0 << -a - 1e-6 << false;
        QTest::newRow("halfway down an edge, inside") << int(ShapeType::triangle) << 0.57 * a << 0.5 * a << true;
        QTest::newRow("halfway down an edge, outside") << int(ShapeType::triangle) << 0.58 * a << -0.5 * a << false;
        QTest::newRow("the square's corner of the region") << int(ShapeType::triangle) << a << a << false;
        QTest::newRow("circle edge") << int(ShapeType::circle) << a << 0.0 << true;
        QTest::newRow("circle past its edge") << int(ShapeType::circle) << 0.8 * a << 0.8 * a << false;
        QTest::newRow("square corner") << int(ShapeType::square) << -a << a << true;
        QTest::newRow("square past its edge") << int(ShapeType::square) << a + 1e-6 << 0.0 << false;
    }
    void figures()
    {
        QFETCH(int, shape);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, inside);
        // The last argument is the size a that the rows are scaled by.
        QCOMPARE(FlashPattern::isInside(ShapeType(shape), x, y, 100), inside);
    }

    // The rhombus's side corners reach past the shape region: there are
    // neither shape dots (none outside the region) nor background dots (inside
    // the rhombus), so two empty wedges flank it.
    void rhombusKeepsItsEmptyWedges()
    {
        FlashPattern pattern(GlassesType::redBlue, {200, 200}, {400, 400}, 4);
        pattern.setShapeTypeForTesting(ShapeType::triangle);
        const double a = 100;
        // Shape dots are stored relative to the pattern's centre and never leave the a × a square
        // region.
        QVERIFY(pattern.shapeDots().size() > 200);
        for (const QPointF& dot : pattern.shapeDots())
            QVERIFY(std::abs(dot.x()) <= a && std::abs(dot.y()) <= a);
        int inWedges = 0;
        for (const QPointF& dot : pattern.backgroundDots())
            inWedges += std::abs(dot.x()) > a && FlashPattern::isInside(ShapeType::triangle, dot.x(), dot.y(), a);
        QCOMPARE(inWedges, 0);
    }

    void screenGrowsTo300AndStops()
    {
        fusiontest::Played<flash_dot::FlashDotWidget> played;
        QVERIFY(played.open());
        auto& root = played.window;
        flash_dot::FlashDotWidget* screen = played.screen;
        QVERIFY(fusiontest::hasLabel(screen, QStringLiteral("注视中央图形，无法辨认时按空格键重新开始")));
        // Unlike the rotating-pairs screen, this one asks for the settings before showing its
        // instructions.
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        played.answerSettings();
        const QString firstLine = QStringLiteral("训练前，请配戴好红蓝眼镜");
        QTRY_VERIFY_WITH_TIMEOUT(root.card(firstLine), kittest::kHangGuardMs);
        for (const char* line : {"1. 戴上红蓝眼镜后，注视屏幕中央的图形", "2. 图形会随时间逐渐增加难度",
                                 "3. 持续注视直到无法辨认图形", "4. 按空格键可以重新开始训练"})
            QVERIFY2(fusiontest::hasLabel(root.card(firstLine), QString::fromUtf8(line)), line);
        clickCentreOf(root.card(firstLine)->actionButtons().at(0));
        auto& game = screen->game();
        QTRY_VERIFY_WITH_TIMEOUT(game.isStarted, kittest::kHangGuardMs);
        // The real timer is stopped so that only the ticks driven here change the separation.
        game.difficultyTimer()->stop(); // only the driven ticks count here
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("当前距离: 4.0"));
        // 296 ticks take it from 4.0 to 300.0. One more tick leaves it at 300.0, the cap. The
        // label shows one decimal place.
        for (int i = 0; i < 296; ++i)
            growthTick(game);
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("当前距离: 300.0"));
        growthTick(game);
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("当前距离: 300.0"));

        // A space key sent through the window resets the separation to 4.0.
        root.key(Qt::Key_Space);
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("当前距离: 4.0"));

        // The settings button stops the growth until the dialog is confirmed, which restarts.
        growthTick(game);
        clickCentreOf(screen->settingsButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        growthTick(game);
        QCOMPARE(game.separation(), 5.0);
        clickCentreOf(root.settings()->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(game.isStarted, kittest::kHangGuardMs);
        game.difficultyTimer()->stop();
        QCOMPARE(game.separation(), 4.0);
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
        growthTick(game);
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("当前距离: 5.0"));
    }
};

QTEST_MAIN(TestFlashDot)
#include "test_flash_dot.moc"
