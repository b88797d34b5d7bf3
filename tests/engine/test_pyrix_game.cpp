/*
 * Exercises the game object that roots a component tree: its fixed world and camera children, a
 * size that resizing updates in place, a load that runs once, the order of work within one tick,
 * and pausing through application lifecycle states. Most tests build a game with startedGame,
 * which resizes, loads, mounts and runs a zero-length tick, in the same order a view would. The
 * render-box tests attach the game to a GameRenderBox driven by a fake clock. They check that
 * pauses and the application's state reach the game loop, and that a game attaches to one box at a
 * time.
 */
#include "engine/camera/camera_component.h"
#include "engine/camera/viewfinder.h"
#include "engine/camera/viewport.h"
#include "engine/camera/world.h"
#include "game_fixture.h"
#include "support/hang_guard.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace enginetest;

namespace {
// A game that is sized, loaded and mounted as its view would do it.
template <typename G = RecordingGame>
std::shared_ptr<G> startedGame(Vec2 size = {800, 600})
{
    auto game = std::make_shared<G>();
    // Resizing comes first because size() throws until the first resize, and the game's onLoad
    // logs the canvas size it sees.
    game->onGameResize(size);
    game->load();
    game->mount();
    // A zero-length tick applies the queued mounts, so the world, camera and viewfinder are
    // mounted when this returns.
    game->update(0);
    return game;
}

// A positioned component with a box and no drawing of its own. It serves as a hit target and as
// the base for the filled test shape.
class Box : public PositionComponent {
public:
    Box(Vec2 position, Vec2 size) : PositionComponent(Options{.position = position, .size = size}) {}
};
} // namespace

// Registers the lifecycle enum so QTest data columns can hold lists of it.
Q_DECLARE_METATYPE(pyrix::AppLifecycleState)

class TestPyrixGame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A game that has only been constructed, with no resize or load yet, already has the world and
    // the camera as its two children. The priorities ±2147483647 keep the world first and the
    // camera last among the game's children. The camera holds backdrop, viewport and viewfinder in
    // that order. The default background is opaque black.
    void treeShape()
    {
        auto game = std::make_shared<RecordingGame>();
        QCOMPARE(game->children().size(), 2);
        QCOMPARE(&game->children().at(0), static_cast<Component*>(&game->world()));
        QCOMPARE(&game->children().at(1), static_cast<Component*>(&game->camera()));
        QCOMPARE(game->world().priority(), qint64(-2147483647));
        QCOMPARE(game->camera().priority(), qint64(2147483647));
        QCOMPARE(game->camera().world(), &game->world());
        ComponentSet& cameraChildren = game->camera().children();
        QCOMPARE(cameraChildren.size(), 3);
        QCOMPARE(&cameraChildren.at(0), &game->camera().backdrop());
        QCOMPARE(&cameraChildren.at(1), static_cast<Component*>(&game->camera().viewport()));
        QCOMPARE(&cameraChildren.at(2), static_cast<Component*>(&game->camera().viewfinder()));
        QCOMPARE(game->backgroundColor(), QColor::fromRgba(0xFF000000));
    }

    void sizeIsReadBeforeTheFirstResizeIsAnError()
    {
        RecordingGame game;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, game.size());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, game.canvasSize());
    }

    // size() and canvasSize() return references to stored vectors rather than copies. The game's
    // size is the viewport's own size object, so a reference taken before a resize shows the new
    // value afterwards.
    void sizeIsLive()
    {
        auto game = startedGame({800, 600});
        const Vec2& size = game->size();
        const Vec2& canvas = game->canvasSize();
        QCOMPARE(&size, &game->camera().viewport().size());
        QCOMPARE(size, Vec2(800, 600));
        game->onGameResize(Vec2{1024, 700});
        QCOMPARE(size, Vec2(1024, 700));
        QCOMPARE(canvas, Vec2(1024, 700));
        QCOMPARE(&game->size(), &size);
        QCOMPARE(&game->canvasSize(), &canvas);
        // The viewfinder puts the world's origin at the new centre.
        QCOMPARE(Vec2(game->camera().viewfinder().transform().position()), Vec2(512, 350));
    }

    // Reader records the game's size each time it receives a resize. It sees 800x600 when it
    // mounts and 300x200 on the later resize, which shows the game stores the new size before
    // passing the resize on to its children.
    void childrenResizedLaterReadTheNewSize()
    {
        struct Reader : Component {
            void onGameResize(const Vec2& size) override
            {
                seen << sizeText(static_cast<PyrixGame*>(findGame())->size());
                // Forwarding to the base keeps the resize flowing on to this component's own
                // children.
                Component::onGameResize(size);
            }
            QStringList seen;
        };
        auto game = startedGame({800, 600});
        auto reader = std::make_shared<Reader>();
        game->add(reader);
        // Mounting the reader delivers the game's current size to it as its first onGameResize.
        game->update(0);
        game->onGameResize(Vec2{300, 200});
        QCOMPARE(reader->seen, (QStringList{"800x600", "300x200"}));
    }

    // The log follows startedGame's order of calls: the resize entry comes before onLoad, and
    // onLoad already reports 640x360.
    void theOnLoadSeesTheCanvasSize()
    {
        auto game = startedGame({640, 360});
        QCOMPARE(game->log->first(), QStringLiteral("onGameResize 640x360"));
        QCOMPARE(game->log->at(1), QStringLiteral("onLoad 640x360"));
        QVERIFY(game->isLoaded());
        QVERIFY(game->isMounted());
        QVERIFY(game->camera().isMounted());
        QVERIFY(game->world().isMounted());
        QVERIFY(game->camera().viewfinder().isMounted());
    }

    // The rows probe a half-open box [0, 800) × [0, 600). The origin is inside, while the right
    // and bottom edges themselves are outside.
    void containsLocalPoint_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("inside");
        QTest::newRow("origin") << 0.0 << 0.0 << true;
        QTest::newRow("just inside the far corner") << 799.9 << 599.9 << true;
        QTest::newRow("right edge") << 800.0 << 10.0 << false;
        QTest::newRow("bottom edge") << 10.0 << 600.0 << false;
        QTest::newRow("left of it") << -0.1 << 10.0 << false;
    }
    void containsLocalPoint()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, inside);
        auto game = startedGame({800, 600});
        QCOMPARE(game->containsLocalPoint(Vec2{x, y}), inside);
    }

    // Children added between ticks are mounted at the start of the next tick and updated within
    // that same tick. A priority change does not reorder the tick that follows it: a still updates
    // before b there. Only on the tick after that does b come first, so the re-sort happens after
    // the updates.
    void oneTickAppliesQueuedChangesThenUpdatesThenResorts()
    {
        auto game = startedGame();
        Log log = game->log;
        log->clear();
        auto a = std::make_shared<Recorder>(QStringLiteral("a"), log);
        auto b = std::make_shared<Recorder>(QStringLiteral("b"), log);
        game->add(a);
        game->add(b);
        game->update(0.1);
        // Mounted at the start of the tick, so updated in the same tick; the
        // game's own update runs around the tree's.
        QCOMPARE(log->filter(QRegularExpression("^(a|b)\\.(onMount|update)$")),
                 (QStringList{"a.onMount", "b.onMount", "a.update", "b.update"}));
        log->clear();
        a->setPriority(5);
        game->update(0.1);
        QCOMPARE(log->filter(QRegularExpression("^(a|b)\\.update$")), (QStringList{"a.update", "b.update"}));
        log->clear();
        game->update(0.1);
        QCOMPARE(log->filter(QRegularExpression("^(a|b)\\.update$")), (QStringList{"b.update", "a.update"}));
    }

    // The box is added directly to the game, not to the world. Rendering over a green-filled image
    // leaves every pixel green, so nothing the game, world or camera draws here changes the
    // canvas. The hit walk at (15,15) reports the box and then the game, and not the world or the
    // camera. It leaves the trace empty and no camera current afterwards.
    void theCameraAndWorldDrawNothingAndHitNothing()
    {
        auto game = startedGame({40, 30});
        auto box = std::make_shared<Box>(Vec2{10, 10}, Vec2{10, 10});
        game->add(box);
        game->update(0);
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFF00FF00);
        {
            QPainter painter(&image);
            game->render(painter);
        }
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QCOMPARE(image.pixel(x, y), 0xFF00FF00u);
            }
        }
        QList<Component*> hits;
        std::vector<Vec2> trace;
        game->componentsAtPoint(Vec2{15, 15}, trace, [&](Component& c) {
            hits << &c;
            return true;
        });
        QCOMPARE(hits, (QList<Component*>{box.get(), game.get()}));
        QVERIFY(trace.empty());
        QVERIFY(CameraComponent::currentCameras().empty());
    }

    // With a 40×30 viewport, the viewfinder puts the world's origin at (20,15). The 4×4 white
    // square drawn at world (0,0) therefore covers pixels 20–23 across and 15–18 down. (21,16) is
    // white and the corner (1,1) stays black, and the hit at (22,17) reaches the same square
    // through the camera.
    void whatTheWorldHoldsIsShownAroundTheViewportsCentre()
    {
        auto game = startedGame({40, 30});
        struct Filled : Box {
            using Box::Box;
            void render(QPainter& canvas) override { canvas.fillRect(QRectF(0, 0, 4, 4), Qt::white); }
        };
        auto filled = std::make_shared<Filled>(Vec2{0, 0}, Vec2{4, 4});
        game->world().add(filled);
        game->update(0);
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFF000000);
        {
            QPainter painter(&image);
            game->render(painter);
        }
        QCOMPARE(image.pixel(21, 16), 0xFFFFFFFFu);
        QCOMPARE(image.pixel(1, 1), 0xFF000000u);
        QList<Component*> hits;
        std::vector<Vec2> trace;
        game->componentsAtPoint(Vec2{22, 17}, trace, [&](Component& c) {
            hits << &c;
            return true;
        });
        QVERIFY(hits.contains(filled.get()));
        QVERIFY(CameraComponent::currentCameras().empty());
    }

    // The second load returns a future that is already finished and does not call onLoad again.
    void loadRunsTheGamesOnLoadOnce()
    {
        auto game = std::make_shared<RecordingGame>();
        game->onGameResize(Vec2{10, 10});
        QFuture<void> first = game->load();
        QFuture<void> second = game->load();
        QVERIFY(first.isFinished());
        QVERIFY(second.isFinished());
        QCOMPARE(game->log->filter("onLoad").size(), 1);
        QVERIFY(game->isLoaded());
    }

    // The exception thrown in onLoad is carried by the future and rethrown by waitForFinished. The
    // game stays unloaded.
    void aThrowingOnLoadFailsTheLoad()
    {
        auto game = std::make_shared<RecordingGame>();
        game->throwOnLoad = true;
        game->onGameResize(Vec2{10, 10});
        QFuture<void> load = game->load();
        QVERIFY(load.isFinished());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, load.waitForFinished());
        QVERIFY(!game->isLoaded());
    }

    // With asyncLoad set, the load future and isLoaded stay false until loadPromise is finished.
    // QTRY then polls the event loop for up to the hang guard's limit.
    void anAsynchronousLoadFinishesLater()
    {
        auto game = std::make_shared<RecordingGame>();
        game->asyncLoad = true;
        game->onGameResize(Vec2{10, 10});
        QFuture<void> load = game->load();
        QVERIFY(!load.isFinished());
        QVERIFY(!game->isLoaded());
        game->loadPromise.finish();
        QTRY_VERIFY_WITH_TIMEOUT(load.isFinished(), kittest::kHangGuardMs);
        QVERIFY(game->isLoaded());
    }

    // hidden, paused and detached pause a running game, while inactive does not. A later resumed
    // or inactive undoes a pause the lifecycle made. A pause the game made itself through
    // pauseEngine survives every sequence here, including resumed.
    void lifecycle_data()
    {
        QTest::addColumn<bool>("pausedBySelf");
        QTest::addColumn<QList<pyrix::AppLifecycleState>>("states");
        QTest::addColumn<bool>("pausedAfter");
        using S = pyrix::AppLifecycleState;
        QTest::newRow("hidden pauses") << false << QList<S>{S::hidden} << true;
        QTest::newRow("paused pauses") << false << QList<S>{S::paused} << true;
        QTest::newRow("detached pauses") << false << QList<S>{S::detached} << true;
        QTest::newRow("inactive leaves it running") << false << QList<S>{S::inactive} << false;
        QTest::newRow("hidden then resumed") << false << QList<S>{S::hidden, S::resumed} << false;
        QTest::newRow("hidden then inactive") << false << QList<S>{S::hidden, S::inactive} << false;
        QTest::newRow("paused by the game, hidden, resumed") << true << QList<S>{S::hidden, S::resumed} << true;
        QTest::newRow("paused by the game, resumed") << true << QList<S>{S::resumed} << true;
    }
    void lifecycle()
    {
        QFETCH(bool, pausedBySelf);
        QFETCH(QList<pyrix::AppLifecycleState>, states);
        QFETCH(bool, pausedAfter);
        auto game = startedGame();
        if (pausedBySelf) {
            game->pauseEngine();
        }
        for (pyrix::AppLifecycleState state : states) {
            game->lifecycleStateChange(state);
        }
        QCOMPARE(game->paused(), pausedAfter);
    }

    // Attaching links the box to QGuiApplication's applicationStateChanged signal. Hidden pauses
    // the game, marks the pause as made by the lifecycle and stops the loop, and active undoes all
    // three.
    void theApplicationsStateReachesTheAttachedGame()
    {
        FakeClock time;
        auto game = startedGame();
        // Across this file the options hold a repaint callback, a global-to-local mapping and a
        // clock, in that order; here only the fake clock is given.
        GameRenderBox box(*game, {nullptr, nullptr, time.clock()});
        box.attach();
        QVERIFY(box.gameLoop()->isRunning());
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
        QVERIFY(game->paused());
        QVERIFY(game->pausedByLifecycle());
        QVERIFY(!box.gameLoop()->isRunning());
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!game->paused());
        QVERIFY(box.gameLoop()->isRunning());
        box.detach();
        // A detached box no longer follows the application.
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
        QVERIFY(!game->paused());
    }

    // The clock steps 0.016 s, then 5 s while paused, then 0.02 s after resuming. The paused tick
    // neither updates nor repaints. The tick after the resume reports 0.02, not 5.02, so the five
    // paused seconds never reach the game.
    void theFirstTickAfterAResumeExcludesThePause()
    {
        FakeClock time;
        int repaints = 0;
        auto game = startedGame();
        GameRenderBox box(*game, {[&] { ++repaints; }, nullptr, time.clock()});
        box.attach();
        game->log->clear();
        time.advance(0.016);
        box.gameLoop()->ticker()->tick();
        game->pauseEngine();
        time.advance(5);
        box.gameLoop()->ticker()->tick();
        game->resumeEngine();
        time.advance(0.02);
        box.gameLoop()->ticker()->tick();
        QCOMPARE(game->updates(), (QStringList{"update 0.016", "update 0.02"}));
        QCOMPARE(repaints, 2);
    }

    // Attaching follows the game's paused state, so the loop starts stopped, and resumeEngine
    // starts it.
    void aPausedGameAttachesWithItsLoopStopped()
    {
        auto game = startedGame();
        game->pauseEngine();
        GameRenderBox box(*game, {});
        box.attach();
        QVERIFY(!box.gameLoop()->isRunning());
        game->resumeEngine();
        QVERIFY(box.gameLoop()->isRunning());
    }

    // A second attach while the first box holds the game throws logic_error with this exact
    // indented message. The first attachment stays in place. Once the first box detaches, the
    // second can attach.
    void aGameAttachesToOneViewAtATime()
    {
        auto game = startedGame();
        GameRenderBox first(*game, {});
        GameRenderBox second(*game, {});
        first.attach();
        try {
            second.attach();
            QFAIL("the second attachment went through");
        } catch (const std::logic_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("      Game attachment error:\n      A game instance can only be attached to one widget "
                                    "at a time.\n      "));
        }
        QCOMPARE(game->renderBox(), &first);
        QVERIFY(!second.isAttached());
        first.detach();
        QVERIFY(!game->isAttached());
        second.attach();
        QCOMPARE(game->renderBox(), &second);
    }

    // Without a box, the global-to-local conversion returns the point unchanged. Once a box is
    // attached, the conversion goes through the box's mapping, here a shift by (−100, −50), so
    // (105,56) becomes (5,6).
    void globalPointsGoThroughTheView()
    {
        auto game = startedGame();
        QCOMPARE(game->convertGlobalToLocalCoordinate(Vec2{5, 6}), Vec2(5, 6));
        GameRenderBox box(*game, {nullptr, [](const Vec2& p) { return p - Vec2{100, 50}; }, {}});
        box.attach();
        QCOMPARE(game->convertGlobalToLocalCoordinate(Vec2{105, 56}), Vec2(5, 6));
    }

    // refreshWidget calls the listeners in the order they were added and records whether the
    // refresh was internal, which is the default. Removing by the handle that addGameStateListener
    // returned drops only that listener, so the calls read first, second, second. A listener that
    // adds another listener while being notified makes refreshWidget throw logic_error.
    void gameStateListeners()
    {
        RecordingGame game;
        QStringList calls;
        const auto first = game.addGameStateListener([&] { calls << "first"; });
        game.addGameStateListener([&] { calls << "second"; });
        game.refreshWidget();
        QVERIFY(game.isInternalRefresh());
        game.removeGameStateListener(first);
        game.refreshWidget(false);
        QVERIFY(!game.isInternalRefresh());
        QCOMPARE(calls, (QStringList{"first", "second", "second"}));
        game.addGameStateListener([&] { game.addGameStateListener([] {}); });
        QVERIFY_THROWS_EXCEPTION(std::logic_error, game.refreshWidget());
    }
};

// QTEST_MAIN creates a GUI application object, which qGuiApp needs in order to emit the
// application state changes.
QTEST_MAIN(TestPyrixGame)
#include "test_pyrix_game.moc"
