// The two stimulation programmes: which render is shown and what is left at a
// given moment, and how often the game publishes its countdowns.

#include "engine/game/frame_ticker.h"
#include "engine/game/game_loop.h"
#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "games/fine_stimulation/stimulate_raster/config/stim_a_config.h"
#include "games/fine_stimulation/stimulate_raster/config/stim_b_config.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_game.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_raster.h"
#include "games/raster/sub/chess_render.h"
#include "games/raster/sub/circle_render.h"
#include "games/raster/sub/sin_render.h"
#include "support/hang_guard.h"

#include <QtTest>

using namespace stimulate_raster;
using raster::RasterDirection;

namespace {

// Maps a direction to the wording the programme tables use, by the enum's integer value, so the
// array must follow the enumerator order of the eight directions listed.
const char* directionName(RasterDirection direction)
{
    static const char* names[] = {"left", "right", "top", "bottom", "rotationLeft", "rotationRight", "flashH", "flashV"};
    return names[int(direction)];
}

// Named colours match the table wording; any other colour falls back to its hex value, so an
// unexpected colour still shows readably in a failed comparison.
QString colorName(QRgb color)
{
    switch (color) {
    case raster::colors::black: return QStringLiteral("black");
    case raster::colors::white: return QStringLiteral("white");
    case raster::colors::red: return QStringLiteral("red");
    case raster::colors::green: return QStringLiteral("green");
    case raster::colors::blue: return QStringLiteral("blue");
    case raster::colors::yellow: return QStringLiteral("yellow");
    default: return QString::number(color, 16);
    }
}

// Joins the colour names inside brackets, e.g. {black, white} gives "[black,white]".
QString listName(const raster::ColorList& list)
{
    QStringList names;
    for (QRgb color : list)
        names << colorName(color);
    return QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
}

// As the programme tables write a render: "Sin [[black,white]] right".
QString describe(const raster::RasterRender* render)
{
    // The casts are tried in turn and the first match wins. For Sin the outer brackets come from
    // the format and each inner list from listName, e.g. two lists give "Sin
    // [[red,green],[yellow,blue]] flashH". Any other render type reads "?", which no table row
    // matches.
    if (auto* sin = dynamic_cast<const raster::SinRender*>(render)) {
        QStringList lists;
        for (const raster::ColorList& list : sin->colorLists())
            lists << listName(list);
        return QStringLiteral("Sin [%1] %2").arg(lists.join(QLatin1Char(',')), directionName(sin->direction()));
    }
    if (auto* chess = dynamic_cast<const raster::ChessRender*>(render))
        return QStringLiteral("Chess %1 %2").arg(listName(chess->colors()), directionName(chess->direction()));
    if (auto* circle = dynamic_cast<const raster::CircleRender*>(render))
        return QStringLiteral("Circle %1").arg(directionName(circle->direction()));
    return QStringLiteral("?");
}

// Mode 0 is programme A; every other value is programme B.
std::unique_ptr<BaseStimulateConfig> programme(int mode)
{
    if (mode == 0)
        return std::make_unique<StimulateAConfig>();
    return std::make_unique<StimulateBConfig>();
}

// Hosts a StimulateGame in a GameWidget whose clock reads the member `now`, so programme time
// moves only through frame(). The two callbacks count how often the game finishes and publishes.
// The lambdas hold `this`, so the object must stay where it was built.
struct HostedProgramme {
    explicit HostedProgramme(StimulateMode mode)
    {
        game = std::make_shared<StimulateGame>(
            ScreenServices{},
            StimulateCallbacks{.onFinished = [this] { ++finishedCalls; }, .onPublished = [this] { ++publications; }},
            mode);
        view = new pyrix::GameWidget(game, {.autofocus = false, .clock = [this] { return now; }}, &window);
        window.resize(1280, 720);
        view->resize(1280, 720);
        window.show();
    }
    bool ready()
    {
        // Waits, at most for the hang-guard time, until the widget has a render box; false on
        // timeout, which each test checks with QVERIFY.
        return QTest::qWaitFor([this] { return view->renderBox() != nullptr; }, kittest::kHangGuardMs);
    }
    void frame(double seconds)
    {
        // The clock counts microseconds: a 0.04 s frame adds 40000, rounded to a whole number.
        now += std::llround(seconds * 1e6);
        // One tick runs one frame of the game loop against the advanced clock.
        view->renderBox()->gameLoop()->ticker()->tick();
    }

    qint64 now = 1'000'000;
    int finishedCalls = 0;
    int publications = 0;
    std::shared_ptr<StimulateGame> game;
    QWidget window;
    pyrix::GameWidget* view;
};

} // namespace

class TestStimulateProgrammes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 900 s is the fifteen minutes; A is built from 28 renders, B from 15.
    void bothProgrammesRunFifteenMinutes()
    {
        QCOMPARE(StimulateAConfig::totalTime(), 900);
        QCOMPARE(StimulateBConfig::totalTime(), 900);
        QCOMPARE(StimulateAConfig().allRenders().size(), size_t(28));
        QCOMPARE(StimulateBConfig().allRenders().size(), size_t(15));
    }

    void showsTheTablesRenders_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QString>("render"); // empty: the programme is over
        QTest::addColumn<double>("duration");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("totalRemaining");
        auto row = [](const char* name, int mode, double elapsed, const char* render, double duration, int group,
                      int step, double remaining, double totalRemaining) {
            QTest::newRow(name) << mode << elapsed << QString::fromLatin1(render) << duration << group << step
                                << remaining << totalRemaining;
        };
        // Remaining times are whole seconds rounded up: at 44.99 s, 0.01 s is left, so 1, and 900
        // − 44.99 = 855.01 gives 856.
        row("A 0", 0, 0, "Sin [[black,white]] right", 45, 1, 1, 45, 900);
        row("A 44.99", 0, 44.99, "Sin [[black,white]] right", 45, 1, 1, 1, 856);
        row("A 45", 0, 45, "Sin [[red,green]] top", 45, 1, 2, 45, 855);
        row("A 100", 0, 100, "Sin [[blue,yellow]] left", 45, 1, 3, 35, 800);
        row("A 179.9", 0, 179.9, "Sin [[black,white]] bottom", 45, 1, 4, 1, 721);
        // A boundary belongs to the next step: 180.0 opens group 2 with its full 45 s.
        row("A 180.0", 0, 180.0, "Sin [[black,white]] rotationRight", 45, 2, 1, 45, 720);
        row("A 230", 0, 230, "Sin [[red,green]] rotationLeft", 45, 2, 2, 40, 670);
        // Group 3 starts at 360: 400 is 40 s into its first 45-s step, so 5 s are left.
        row("A 400", 0, 400, "Sin [[black,white]] flashV", 45, 3, 1, 5, 500);
        row("A 420", 0, 420, "Sin [[red,black]] flashH", 45, 3, 2, 30, 480);
        row("A 600", 0, 600, "Sin [[red,green],[yellow,blue]] flashH", 45, 4, 2, 30, 300);
        row("A 700", 0, 700, "Sin [[black,white],[red,green]] flashH", 45, 4, 4, 20, 200);
        // From 720 the steps last 15 s: 735 opens step 2 of group 5 with all 15 s.
        row("A 735", 0, 735, "Sin [[red,black]] top", 15, 5, 2, 15, 165);
        row("A 800", 0, 800, "Sin [[red,black]] rotationLeft", 15, 6, 2, 10, 100);
        row("A 899.5", 0, 899.5, "Sin [[red,black]] flashH", 15, 7, 4, 1, 1);
        // At exactly 900 s the programme is over: no render and no progress.
        row("A 900.0", 0, 900.0, "", 0, 0, 0, 0, 0);
        row("B 0", 1, 0, "Chess [black,white] flashV", 60, 1, 1, 60, 900);
        row("B 130", 1, 130, "Chess [blue,yellow] flashV", 60, 1, 3, 50, 770);
        row("B 250", 1, 250, "Circle rotationLeft", 60, 2, 1, 50, 650);
        // This 240-s render spans 480 to 720 s, so the step stays 1 the whole time while
        // totalSteps still reads 4.
        row("B 480", 1, 480, "Chess [black,white] left", 240, 3, 1, 240, 420);
        row("B 600", 1, 600, "Chess [black,white] left", 240, 3, 1, 120, 300);
        row("B 719.5", 1, 719.5, "Chess [black,white] left", 240, 3, 1, 1, 181);
        row("B 720", 1, 720, "Chess [black,red] right", 15, 4, 1, 15, 180);
        row("B 766", 1, 766, "Chess [black,red] bottom", 15, 4, 4, 14, 134);
        row("B 790", 1, 790, "Circle rotationRight", 60, 5, 1, 50, 110);
        row("B 899.99", 1, 899.99, "Chess [black,red] flashV", 60, 6, 1, 1, 1);
        row("B 900.0", 1, 900.0, "", 0, 0, 0, 0, 0);
        // Past the end it stays over.
        row("B 1000", 1, 1000, "", 0, 0, 0, 0, 0);
    }

    void showsTheTablesRenders()
    {
        QFETCH(int, mode);
        QFETCH(double, elapsed);
        QFETCH(QString, render);
        QFETCH(double, duration);
        QFETCH(int, group);
        QFETCH(int, step);
        QFETCH(double, remaining);
        QFETCH(double, totalRemaining);
        const std::unique_ptr<BaseStimulateConfig> config = programme(mode);
        // Both queries take the same elapsed time, so the render and the progress describe one
        // moment.
        const auto current = config->getCurrentRender(elapsed);
        const auto progress = config->getProgress(elapsed);
        // An empty render column marks the end, where both queries must return nothing.
        if (render.isEmpty()) {
            QVERIFY(!current);
            QVERIFY(!progress);
            return;
        }
        QVERIFY(current && progress);
        QCOMPARE(describe(current->render), render);
        QCOMPARE(current->duration, duration);
        QCOMPARE(progress->currentGroup, group);
        QCOMPARE(progress->currentStep, step);
        QCOMPARE(progress->remainingTime, remaining);
        QCOMPARE(progress->totalRemainingTime, totalRemaining);
        // A has 7 groups and B 6, each counted as 4 steps.
        QCOMPARE(progress->totalGroups, mode == 0 ? 7 : 6);
        QCOMPARE(progress->totalSteps, 4);
    }

    void fortyMillisecondFramesPublishEveryThird()
    {
        HostedProgramme hosted(StimulateMode::a);
        QVERIFY(hosted.ready());
        hosted.frame(0.04);
        hosted.frame(0.04);
        // Before the first publication, after two 40-ms frames, both countdowns read -1.
        QCOMPARE(hosted.game->totalRemaining(), -1.0);
        QCOMPARE(hosted.game->renderRemaining(), -1.0);
        // The third frame brings 120 ms, the first publication, with the full 900 s and 45 s.
        hosted.frame(0.04); // 120 ms
        QCOMPARE(hosted.game->totalRemaining(), 900.0);
        QCOMPARE(hosted.game->renderRemaining(), 45.0);
        QCOMPARE(hosted.publications, 1);
        // Published at 0.96 s and at 1.08 s, not at 1.00 s, when 899 would be due.
        for (int frame = 4; frame <= 26; ++frame)
            hosted.frame(0.04);
        // After 26 frames 1.04 s have passed, but the last publication came at 0.96 s, where 900 −
        // 0.96 = 899.04 rounds up to 900.
        QCOMPARE(hosted.game->totalRemaining(), 900.0);
        hosted.frame(0.04);
        // The 27th frame reaches 1.08 s: 898.92 rounds up to 899, and 45 − 1.08 = 43.92 to 44.
        QCOMPARE(hosted.game->totalRemaining(), 899.0);
        QCOMPARE(hosted.game->renderRemaining(), 44.0);
    }

    void framesUnderAMillisecondAddNothingToThePublicationWait()
    {
        HostedProgramme hosted(StimulateMode::b);
        QVERIFY(hosted.ready());
        for (int frame = 0; frame < 1000; ++frame)
            hosted.frame(0.0009);
        // A thousand 0.9-ms frames never publish, though their total is far past 120 ms.
        QCOMPARE(hosted.game->totalRemaining(), -1.0);
        // The programme's own time still moved: 1000 × 0.9 ms = 0.9 s.
        QVERIFY(hosted.game->elapsedSec() > 0.89);
    }

    void theEndComesOnceAtTheFirstPublicationPastIt()
    {
        HostedProgramme hosted(StimulateMode::b);
        QVERIFY(hosted.ready());
        // 8990 frames of 0.1 s carry the programme to 899 s, one second before its end.
        for (int frame = 0; frame < 899 * 10; ++frame)
            hosted.frame(0.1);
        QCOMPARE(hosted.finishedCalls, 0);
        QCOMPARE(hosted.game->totalRemaining(), 1.0);
        for (int frame = 0; frame < 15; ++frame)
            hosted.frame(0.1);
        // Fifteen more frames carry it past 900 s; onFinished fired exactly once.
        QCOMPARE(hosted.finishedCalls, 1);
        QVERIFY(hosted.game->finished());
        // The last render stays and stands still.
        raster::RasterRender* last = hosted.game->raster()->currentRender();
        // The render left showing is the final entry of the programme.
        QCOMPARE(last, hosted.game->config()->allRenders().back());
        // Its own clock must not move across a further frame.
        const double clock = last->elapsedMs();
        hosted.frame(0.1);
        QCOMPARE(last->elapsedMs(), clock);
    }

    void aRemovedProgrammeTakesNoLaterSize()
    {
        HostedProgramme hosted(StimulateMode::a);
        QVERIFY(hosted.ready());
        for (int frame = 0; frame < 10; ++frame)
            hosted.frame(0.1);
        // After 1 s of frames only the first ten renders have a size.
        const std::vector<raster::RasterRender*> renders = hosted.game->config()->allRenders();
        QVERIFY(renders[9]->size());
        QVERIFY(!renders[10]->size());
        // Deleting the widget also takes it out of the window's children, so the window does not
        // delete it again; the pointer is cleared after.
        delete hosted.view;
        hosted.view = nullptr;
        // With the widget gone, three seconds of raster updates must give none of the later
        // renders a size.
        hosted.game->raster()->update(3.0);
        for (size_t i = 10; i < renders.size(); ++i)
            QVERIFY(!renders[i]->size());
    }
};

QTEST_MAIN(TestStimulateProgrammes)
#include "test_stimulate_programmes.moc"
