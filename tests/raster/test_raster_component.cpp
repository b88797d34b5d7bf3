// The cycling raster background: which render shows when, how a new game size
// reaches the renders, and that a background removed while its pictures are
// still being made takes none of them.

#include "engine/game/frame_ticker.h"
#include "engine/game/game_loop.h"
#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "games/raster/raster_component.h"
#include "games/raster/sub/concentric_circle_render.h"
#include "raster/raster_canvas.h"
#include "support/hang_guard.h"

#include <QThreadPool>
#include <QtTest>

using namespace rastertest;
namespace c = raster::colors;

namespace {

// A game whose only child is the background, as the fine-motor games add it.
class BackgroundGame : public pyrix::PyrixGame {
public:
    // Creates the background with this game as its owner and adds it as the game's only child;
    // returning no future means loading has nothing to wait for.
    std::optional<QFuture<void>> onLoad() override
    {
        background = std::make_shared<raster::RasterComponent>(*this);
        add(background);
        return std::nullopt;
    }
    // Painting the game's backdrop in kUntouched makes every pixel the background leaves alone
    // read as untouched in pixel checks.
    QColor backgroundColor() const override { return QColor::fromRgba(kUntouched); }
    // Kept on the game so a test can still reach the component after the game's widget has been
    // deleted.
    std::shared_ptr<raster::RasterComponent> background;
};

// Gives one flag per render, in the order renders() returns them, true only when the render has a
// size whose x and y equal the given width and height; a render with no size yet gives false.
std::vector<bool> sized(const raster::RasterComponent& component, QSize size)
{
    std::vector<bool> flags;
    for (const auto& render : component.renders())
        flags.push_back(render->size() && render->size()->x() == size.width() && render->size()->y() == size.height());
    return flags;
}

} // namespace

class TestRasterComponent : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Eight renders at three seconds each make a 24-s cycle: 12.5 s gives floor(12.5 / 3) = 4, and
    // 51 s is 51 − 48 = 3 s into the third cycle, giving index 1.
    void showsEachRenderForThreeSeconds_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<int>("index");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("2.99") << 2.99 << 0;
        QTest::newRow("3.0") << 3.0 << 1;
        QTest::newRow("12.5") << 12.5 << 4;
        QTest::newRow("18.0") << 18.0 << 6;
        QTest::newRow("23.99") << 23.99 << 7;
        QTest::newRow("24.0") << 24.0 << 0;
        QTest::newRow("51.0") << 51.0 << 1;
    }

    // A single update by the whole elapsed time must pick the index directly, starting from -1,
    // which means nothing has been chosen before the first update.
    void showsEachRenderForThreeSeconds()
    {
        QFETCH(double, elapsed);
        QFETCH(int, index);
        pyrix::PyrixGame game;
        raster::RasterComponent background(game);
        QCOMPARE(background.currentIndex(), -1);
        background.update(elapsed);
        QCOMPARE(background.currentIndex(), index);
        // Every render's clock runs with the component's, shown or not.
        for (const auto& render : background.renders())
            QCOMPARE(render->elapsedMs(), elapsed * 1000);
    }

    // Traced per step k: after the first 0.05 s only renders 0 to k−1 hold the size, and after the
    // second 0.05 s render k joins them, so render k takes the size after (k + 1) × 0.1 s.
    void aNewSizeReachesRenderKAfterKPlusOneTenths()
    {
        pyrix::PyrixGame game;
        raster::RasterComponent background(game);
        const QSize first(1280, 720), second(1366, 768);
        background.onGameResize(pyrix::Vec2(1280, 720));
        for (int k = 0; k < 8; ++k) {
            background.update(0.05);
            const std::vector<bool> before = sized(background, first);
            QCOMPARE(int(std::count(before.begin(), before.end(), true)), k);
            background.update(0.05);
            const std::vector<bool> now = sized(background, first);
            for (int i = 0; i < 8; ++i)
                QCOMPARE(bool(now[size_t(i)]), i <= k);
        }
        // The same width and height again starts nothing.
        background.onGameResize(pyrix::Vec2(1280, 720));
        // Shrinking every render to 1×1 by hand makes any new chain visible; after a full second
        // none is back at 1280×720, so the repeated size started no chain.
        for (const auto& render : background.renders())
            render->onGameResize(pyrix::Vec2(1, 1));
        background.update(1.0);
        QCOMPARE(sized(background, first), std::vector<bool>(8, false));
        // A second size during a chain reaches every render after the first one.
        const QSize small(1024, 576);
        // Traced: after 0.35 s of the 1024×576 chain and 0.3 s more after 1366×768 arrives,
        // renders 0–2 hold the new size, 3–5 the small one and 6–7 neither; another 0.5 s brings
        // all eight to 1366×768.
        background.onGameResize(pyrix::Vec2(1024, 576));
        background.update(0.35);
        background.onGameResize(pyrix::Vec2(1366, 768));
        background.update(0.3);
        QCOMPARE(sized(background, second), (std::vector<bool>{true, true, true, false, false, false, false, false}));
        QCOMPARE(sized(background, small), (std::vector<bool>{false, false, false, true, true, true, false, false}));
        background.update(0.5);
        QCOMPARE(sized(background, second), std::vector<bool>(8, true));
    }

    void drawsTheCurrentRenderOnceItHasASize()
    {
        pyrix::PyrixGame game;
        Canvas canvas(QSize(1280, 720));
        raster::RasterComponent background(*canvas.game);
        // Each draw refills the canvas with kUntouched before painting, so the centre pixel shows
        // only what this one render call drew.
        auto draw = [&] {
            canvas.image.fill(kUntouched);
            QPainter painter(&canvas.image);
            background.render(painter);
            painter.end();
            return canvas.image.pixel(640, 360);
        };
        QCOMPARE(draw(), kUntouched); // before the first update
        background.onGameResize(pyrix::Vec2(1280, 720));
        background.update(0.05);
        // Before the first tenth has passed, render 0 has no size, so even the current render
        // draws nothing.
        QCOMPARE(draw(), kUntouched); // render 0 has no size yet
        background.update(0.05);
        QVERIFY(draw() == c::black || draw() == c::white);
        // The full field at 18 s follows its clock: black first, then white.
        background.update(17.9);
        QCOMPARE(background.currentIndex(), 6);
        QCOMPARE(draw(), c::black);
        background.update(0.5);
        QCOMPARE(draw(), c::white);
        background.update(3);
        QCOMPARE(background.currentIndex(), 7);
        QCOMPARE(draw(), c::yellow);
    }

    void aBackgroundKeepsItsPicturesWithinBudget()
    {
        pyrix::PyrixGame game;
        game.onGameResize(pyrix::Vec2(1280, 720));
        raster::RasterComponent background(game);
        background.onGameResize(pyrix::Vec2(1280, 720));
        // 0.8 s covers the whole chain, since render 7 takes its size after eight tenths, so every
        // render has its size before pictures are asked for.
        background.update(0.8);
        // Only renders 4 and 5 are concentric-circle renders here, and their pictures are made off
        // the calling thread, so the test waits for them before drawing.
        for (int i : {4, 5})
            QVERIFY(waitForPictures(static_cast<raster::ConcentricCircleRender&>(*background.renders()[size_t(i)])));
        Canvas canvas(QSize(1280, 720));
        for (int i = 0; i < 8; ++i) {
            QPainter painter(&canvas.image);
            background.renders()[size_t(i)]->render(painter, game);
        }
        // After every render has drawn once, the whole cache must fit in 32 × 1024 × 1024 bytes;
        // removal must bring it to zero.
        QVERIFY2(background.cacheBytes() <= 32u * 1024 * 1024, qPrintable(QString::number(background.cacheBytes())));
        background.onRemove();
        QCOMPARE(background.cacheBytes(), std::size_t(0));
    }

    // Opened and closed again before its pictures are made, twenty times: the
    // chain stops with the removal and pictures finished later are dropped.
    void aBackgroundRemovedWhilePicturesAreMadeTakesNone()
    {
        // Holds each game past its widget's deletion so its background can still be inspected
        // after the thread pool drains.
        std::vector<std::shared_ptr<BackgroundGame>> closed;
        for (int round = 0; round < 20; ++round) {
            // Each round has its own fake clock: every tick adds 16,667, and 30 + round % 9 gives
            // between 30 and 38 frames, so the removal falls at different points of the picture
            // work.
            qint64 now = 1'000'000;
            auto game = std::make_shared<BackgroundGame>();
            QWidget window;
            window.resize(1280, 720);
            auto* view = new pyrix::GameWidget(game, {.autofocus = false, .clock = [&now] { return now; }}, &window);
            view->resize(1280, 720);
            window.show();
            // Waits, bounded by kHangGuardMs, until the widget has created its render box, since
            // ticking needs its game loop.
            QVERIFY(QTest::qWaitFor([&] { return view->renderBox() != nullptr; }, kittest::kHangGuardMs));
            for (int frame = 0; frame < 30 + round % 9; ++frame) {
                now += 16'667;
                view->renderBox()->gameLoop()->ticker()->tick();
            }
            delete view;
            closed.push_back(game);
        }
        // Lets every queued picture job in the global pool finish, so any picture that would
        // arrive after removal has had time to arrive.
        QThreadPool::globalInstance()->waitForDone();
        for (const auto& game : closed) {
            const raster::RasterComponent& background = *game->background;
            game->background->update(1.0); // a late update takes nothing either
            QCOMPARE(background.cacheBytes(), std::size_t(0));
            for (int i : {4, 5})
                QVERIFY(!static_cast<const raster::ConcentricCircleRender&>(*background.renders()[size_t(i)]).isReady());
            // Render 7 would have taken its size last in the chain; having none shows the chain
            // stopped at removal.
            QVERIFY(!background.renders()[7]->size());
        }
    }
};

QTEST_MAIN(TestRasterComponent)
#include "test_raster_component.moc"
