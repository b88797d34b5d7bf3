/*
 * Tests GameWidget as the host of a game. Hosted puts the view in a laid-out window below a
 * QLineEdit, using a FakeClock, so ticks driven by the test give exact dt values while the real
 * timer's ticks see a clock that stands still. show waits for the window to become active and then
 * for either a render box or a failed load. The tests cover the first frame, zero and changed
 * sizes, pausing with the application state and when hidden, painting, held keys and focus,
 * tearing down and replacing the game, refusing a second view, and failed and async loads.
 */
#include "engine/components/core/mounted_components.h"
#include "engine/widget/game_widget.h"
#include "game_fixture.h"
#include "support/hang_guard.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace enginetest;

namespace {
// A window that records the key events its game view let through.
class Window : public QWidget {
public:
    // Keys the view passes on reach its parent window and are recorded here as text.
    void keyPressEvent(QKeyEvent* event) override { reached << QKeySequence(event->key()).toString(); }
    QStringList reached;
};

// The game view in a laid-out window with a text field beside it.
template <typename G = RecordingGame>
struct Hosted {
    // The field and the view are children of window, so they are destroyed with it; time is
    // declared first, so its clock exists when the view is built.
    explicit Hosted(QSize windowSize = {420, 300})
    {
        game = std::make_shared<G>();
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        field = new QLineEdit(&window);
        layout->addWidget(field);
        view = new GameWidget(game, GameWidget::Options{.clock = time.clock()}, &window);
        layout->addWidget(view, 1);
        window.resize(windowSize);
    }

    bool show()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            qWarning() << "the window did not become active";
            return false;
        }
        // Either outcome ends the wait, so a test whose load fails does not sit out the whole hang
        // guard.
        return QTest::qWaitFor([this] { return view->renderBox() != nullptr || view->hasLoadFailed(); },
                               kittest::kHangGuardMs);
    }

    void tick(double seconds)
    {
        time.advance(seconds);
        // Uses the render box, so this works only once the game is attached.
        view->renderBox()->gameLoop()->ticker()->tick();
    }

    FakeClock time;
    std::shared_ptr<G> game;
    Window window;
    QLineEdit* field;
    GameWidget* view;
};
} // namespace

class TestGameWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFirstFrameSizesLoadsMountsAndUpdatesInOrder()
    {
        Hosted<> hosted;
        QVERIFY(hosted.game->log->isEmpty());
        QVERIFY(hosted.show());
        const QString size = sizeText(Vec2(hosted.view->width(), hosted.view->height()));
        // Waiting for the window lets the real timer tick, with the test's clock standing still.
        QCOMPARE(hosted.game->log->mid(0, 4), (QStringList{"onGameResize " + size, "onLoad " + size, "onMount", "update 0"}));
        // Every entry after the first four is a zero update from the real timer, because the
        // test's clock has not moved.
        QCOMPARE(hosted.game->log->mid(4).filter("update 0").size(), hosted.game->log->size() - 4);
        QVERIFY(hosted.view->renderBox()->gameLoop()->isRunning());
        QVERIFY(hosted.game->isAttached());
        QVERIFY(hosted.view->hasFocus());
        // The view takes focus by both tab and click, and input methods are turned off for it.
        QVERIFY(!hosted.view->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(hosted.view->focusPolicy(), Qt::StrongFocus);
    }

    void aZeroSizedAreaDoesNotLoadTheGame()
    {
        FakeClock time;
        auto game = std::make_shared<RecordingGame>();
        QWidget window;
        window.resize(200, 200);
        auto* view = new GameWidget(game, GameWidget::Options{.clock = time.clock()}, &window);
        // A view with no area must neither load the game nor get a render box, even after the
        // window is exposed and events are processed.
        view->setGeometry(0, 0, 0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(game->log->isEmpty());
        QVERIFY(!view->renderBox());
        view->setGeometry(0, 0, 120, 80);
        // The resize to 120x80 starts loading right away: the first call is already logged when
        // setGeometry returns.
        QCOMPARE(game->log->first(), QStringLiteral("onGameResize 120x80"));
        QVERIFY(view->renderBox());
    }

    void aResizeResizesTheGameAndUpdatesItBeforeTheNextFrame()
    {
        Hosted<> hosted;
        QVERIFY(hosted.show());
        hosted.game->log->clear();
        hosted.window.resize(500, 420);
        QTRY_VERIFY_WITH_TIMEOUT(!hosted.game->log->isEmpty(), kittest::kHangGuardMs);
        const QString size = sizeText(Vec2(hosted.view->width(), hosted.view->height()));
        // A resize gives the game onGameResize and then an update with dt 0 before the next frame.
        QCOMPARE(*hosted.game->log, (QStringList{"onGameResize " + size, "update 0"}));
        QCOMPARE(hosted.game->size(), Vec2(hosted.view->width(), hosted.view->height()));
    }

    void framesComeFromTheClock()
    {
        Hosted<> hosted;
        QVERIFY(hosted.show());
        hosted.game->log->clear();
        hosted.tick(0.016);
        hosted.tick(0.017);
        // Each dt is the exact time advanced on the fake clock.
        QCOMPARE(hosted.game->updates(), (QStringList{"update 0.016", "update 0.017"}));
    }

    void theFirstTickAfterAResumeExcludesThePause()
    {
        Hosted<> hosted;
        QVERIFY(hosted.show());
        hosted.game->log->clear();
        hosted.tick(0.016);
        // Emitting the application's state signal directly stands in for the application being
        // hidden, which pauses the game.
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationHidden);
        QVERIFY(hosted.game->paused());
        hosted.tick(4);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!hosted.game->paused());
        hosted.tick(0.02);
        // The 4 s spent hidden runs no update, and the first tick after resuming sees only the
        // 0.02 s since then.
        QCOMPARE(hosted.game->updates(), (QStringList{"update 0.016", "update 0.02"}));
    }

    void aGamePausedByItselfStaysPausedThroughTheLifecycle()
    {
        Hosted<> hosted;
        QVERIFY(hosted.show());
        // The game pauses itself first; the hidden and active cycle that follows must not resume
        // it.
        hosted.game->pauseEngine();
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationHidden);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(hosted.game->paused());
        QVERIFY(!hosted.view->renderBox()->gameLoop()->isRunning());
        hosted.game->log->clear();
        hosted.tick(1);
        QVERIFY(hosted.game->updates().isEmpty());
    }

    // Not shown (its page closed and waiting to be deleted, say), a view runs no
    // frames, whatever the lifecycle says meanwhile; shown again it goes on, the
    // time away left out.
    void aViewNotShownRunsNoFrames_data()
    {
        QTest::addColumn<bool>("hideWindow");
        QTest::newRow("the view hidden") << false;
        QTest::newRow("its window hidden") << true;
    }

    void aViewNotShownRunsNoFrames()
    {
        QFETCH(bool, hideWindow);
        Hosted<> hosted;
        QVERIFY(hosted.show());
        hosted.game->log->clear();
        hosted.tick(0.016);
        // The cast gives both branches of the conditional the same type.
        QWidget* hidden = hideWindow ? static_cast<QWidget*>(&hosted.window) : hosted.view;
        hidden->hide();
        QVERIFY(!hosted.view->renderBox()->gameLoop()->isRunning());
        hosted.tick(2);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationHidden);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        // While the view is not shown, the active state does not restart the loop.
        QVERIFY(!hosted.view->renderBox()->gameLoop()->isRunning());
        hosted.tick(2);
        hidden->show();
        QVERIFY(hosted.view->renderBox()->gameLoop()->isRunning());
        hosted.tick(0.02);
        // Both 2 s ticks while hidden are left out: only 0.016 and 0.02 reach the game.
        QCOMPARE(hosted.game->updates(), (QStringList{"update 0.016", "update 0.02"}));
    }

    void itPaintsTheBackgroundThenTheGame()
    {
        struct Painted : RecordingGame {
            QColor backgroundColor() const override { return QColor::fromRgba(0xFF102030); }
            void render(QPainter& canvas) override
            {
                RecordingGame::render(canvas);
                // The white square is painted after the background, so it covers it.
                canvas.fillRect(QRectF(0, 0, 10, 10), Qt::white);
            }
        };
        Hosted<Painted> hosted;
        QVERIFY(hosted.show());
        const QImage image = hosted.view->grab().toImage();
        // A point inside the square shows white, and the far corner, away from the square, shows
        // the background colour.
        QCOMPARE(image.pixel(5, 5), 0xFFFFFFFFu);
        QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), 0xFF102030u);
    }

    void keysReachTheGameWithTheHeldSet()
    {
        Hosted<KeyRecordingGame> hosted;
        QVERIFY(hosted.show());
        QTest::keyPress(hosted.view, Qt::Key_Right);
        QTest::keyPress(hosted.view, Qt::Key_Up);
        QTest::keyRelease(hosted.view, Qt::Key_Right);
        QTest::keyRelease(hosted.view, Qt::Key_Up);
        // Each entry shows the held set as the game sees it at that event: a press already
        // includes its key, and a release already leaves it out.
        QCOMPARE(hosted.game->keyLog, (QStringList{"press Right [Right]", "press Up [Up,Right]", "release Right [Up]",
                                                   "release Up []"}));
        QVERIFY(hosted.view->heldKeys().isEmpty());
    }

    void anAutoRepeatReleaseIsDropped()
    {
        Hosted<KeyRecordingGame> hosted;
        QVERIFY(hosted.show());
        QTest::keyPress(hosted.view, Qt::Key_Left);
        // X11's auto-repeat: a release and a press for every repeat, the key still held.
        QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(hosted.view, &repeatRelease);
        // The repeated release is dropped, so the key stays held; the repeated press reaches the
        // game as a repeat.
        QVERIFY(hosted.view->heldKeys().contains(Qt::Key_Left));
        QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(hosted.view, &repeatPress);
        QTest::keyRelease(hosted.view, Qt::Key_Left);
        QCOMPARE(hosted.game->keyLog, (QStringList{"press Left [Left]", "repeat Left [Left]", "release Left []"}));
    }

    void losingTheFocusReleasesTheHeldKeys()
    {
        Hosted<KeyRecordingGame> hosted;
        QVERIFY(hosted.show());
        QTest::keyPress(hosted.view, Qt::Key_Right);
        QTest::keyPress(hosted.view, Qt::Key_Down);
        hosted.field->setFocus();
        // Moving the focus to the field releases every held key, and the game gets one release for
        // each of them.
        QVERIFY(hosted.view->heldKeys().isEmpty());
        QCOMPARE(hosted.game->keyLog.mid(2), (QStringList{"release Right [Down]", "release Down []"}));
        // The real release goes to the field; keys typed there never reach the game.
        QTest::keyRelease(hosted.field, Qt::Key_Right);
        QTest::keyClick(hosted.field, Qt::Key_Left);
        // Four entries, the two presses and the two releases, show that nothing typed in the field
        // reached the game.
        QCOMPARE(hosted.game->keyLog.size(), 4);
    }

    void deactivatingTheWindowReleasesTheHeldKeys()
    {
        Hosted<KeyRecordingGame> hosted;
        QVERIFY(hosted.show());
        QTest::keyPress(hosted.view, Qt::Key_Space);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Activating another window also releases the held key.
        QVERIFY(hosted.view->heldKeys().isEmpty());
        QCOMPARE(hosted.game->keyLog.last(), QStringLiteral("release Space []"));
    }

    void unhandledKeysTravelOnAndTabStaysInside()
    {
        Hosted<KeyRecordingGame> hosted;
        QVERIFY(hosted.show());
        QTest::keyClick(hosted.view, Qt::Key_A);
        QTest::keyClick(hosted.view, Qt::Key_Tab);
        QTest::keyClick(hosted.view, Qt::Key_Backtab, Qt::ShiftModifier);
        // A key the game does not handle travels on to the window; Tab and Backtab reach the game
        // and leave the focus on the view.
        QCOMPARE(hosted.window.reached, QStringList{"A"});
        QVERIFY(hosted.view->hasFocus());
        QVERIFY(hosted.game->keyLog.contains("press Tab [Tab]"));
    }

    void aGameWithoutKeysSwallowsThem()
    {
        Hosted<> hosted;
        QVERIFY(hosted.show());
        QTest::keyClick(hosted.view, Qt::Key_A);
        QTest::keyClick(hosted.view, Qt::Key_Right);
        // With a game that takes no keys, nothing reaches the window, not even A.
        QVERIFY(hosted.window.reached.isEmpty());
    }

    void aClickTakesTheFocus()
    {
        Hosted<KeyRecordingGame> hosted;
        QVERIFY(hosted.show());
        hosted.field->setFocus();
        // A click inside the view takes the focus back from the field.
        QTest::mouseClick(hosted.view, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(hosted.view->hasFocus());
    }

    void teardownStopsDetachesPausesRemovesThenDisposes()
    {
        // The global count of mounted components before the test, to check that teardown brings it
        // back.
        const long mountedBefore = pyrix::mountedComponentCount();
        auto hosted = std::make_unique<Hosted<>>();
        QVERIFY(hosted->show());
        Log log = hosted->game->log;
        auto child = std::make_shared<Recorder>(QStringLiteral("child"), log);
        hosted->game->add(child);
        hosted->tick(0.016);
        log->clear();
        QVERIFY(pyrix::mountedComponentCount() > mountedBefore);
        std::weak_ptr<RecordingGame> weak = hosted->game;
        // Dropping the test's own reference first leaves the view as the game's only owner, so
        // destroying hosted ends the game.
        hosted->game.reset();
        hosted.reset();
        // Teardown removes the child, then removes the game once it is detached and paused, and
        // disposes of it last.
        QCOMPARE(*log, (QStringList{"child.onRemove", "onRemove attached=0 paused=1", "onDispose"}));
        QVERIFY(weak.expired());
        // Every component mounted during the test has been unmounted again.
        QCOMPARE(pyrix::mountedComponentCount(), mountedBefore);
    }

    void replacingTheGameRemovesTheOldOneWithoutDisposingIt()
    {
        Hosted<> hosted;
        QVERIFY(hosted.show());
        Log oldLog = hosted.game->log;
        oldLog->clear();
        auto next = std::make_shared<RecordingGame>();
        // setGame removes the old game without disposing of it, and the new one goes through the
        // whole first-frame sequence before setGame returns.
        hosted.view->setGame(next);
        QCOMPARE(*oldLog, QStringList{"onRemove attached=0 paused=1"});
        QVERIFY(!hosted.game->isAttached());
        const QString size = sizeText(Vec2(hosted.view->width(), hosted.view->height()));
        QCOMPARE(*next->log, (QStringList{"onGameResize " + size, "onLoad " + size, "onMount", "update 0"}));
        QVERIFY(next->isAttached());
        // Deleting the view disposes of the current game only; the old one's log still holds its
        // single entry.
        delete hosted.view;
        QCOMPARE(next->log->last(), QStringLiteral("onDispose"));
        QCOMPARE(oldLog->size(), 1);
    }

    void aSecondViewForTheSameGameIsRefused()
    {
        Hosted<> hosted;
        QVERIFY(hosted.show());
        try {
            // Building a second view for an attached game throws a logic_error, and the first view
            // keeps its render box and its running loop.
            GameWidget second(hosted.game);
            QFAIL("a second view took the game");
        } catch (const std::logic_error& e) {
            QVERIFY(QString::fromUtf8(e.what()).contains("A game instance can only be attached to one widget at a time."));
        }
        QCOMPARE(hosted.game->renderBox(), hosted.view->renderBox());
        QVERIFY(hosted.view->renderBox()->gameLoop()->isRunning());
    }

    void aFailedLoadNeverMountsTheGame()
    {
        struct Broken : RecordingGame {
            // With throwOnLoad set, the load fails and the view keeps the failure and its message.
            Broken() { throwOnLoad = true; }
        };
        Hosted<Broken> hosted;
        QVERIFY(hosted.show());
        QVERIFY(hosted.view->hasLoadFailed());
        QCOMPARE(hosted.view->loadError(), QStringLiteral("no level file"));
        QVERIFY(!hosted.game->log->contains("onMount"));
        // A failed load never mounts the game and never creates a render box.
        QVERIFY(!hosted.view->renderBox());
    }

    void anAsynchronousLoadMountsWhenItFinishes()
    {
        struct Slow : RecordingGame {
            Slow() { asyncLoad = true; }
        };
        Hosted<Slow> hosted;
        // show() is not used here because it would wait for a render box, and none exists until
        // the load is finished below.
        hosted.window.show();
        hosted.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hosted.window));
        QTRY_VERIFY_WITH_TIMEOUT(hosted.game->log->filter("onLoad").size() == 1, kittest::kHangGuardMs);
        hosted.window.resize(460, 330);
        // Two resizes: the first one, which started the load, and this one, which reaches the game
        // while its load is still pending.
        QTRY_VERIFY_WITH_TIMEOUT(hosted.game->log->filter("onGameResize").size() == 2, kittest::kHangGuardMs);
        // Not attached yet, so a resize runs no update.
        QVERIFY(hosted.game->updates().isEmpty());
        QVERIFY(!hosted.view->renderBox());
        hosted.game->loadPromise.finish();
        QTRY_VERIFY_WITH_TIMEOUT(hosted.view->renderBox(), kittest::kHangGuardMs);
        // The first three entries are the two resizes and the load; the finished load then mounts
        // the game and runs one zero update.
        QCOMPARE(hosted.game->log->mid(3), (QStringList{"onMount", "update 0"}));
    }

    void aViewClosedDuringTheLoadLeavesTheGameAlone()
    {
        struct Slow : RecordingGame {
            Slow() { asyncLoad = true; }
        };
        auto hosted = std::make_unique<Hosted<Slow>>();
        hosted->window.show();
        QTRY_VERIFY_WITH_TIMEOUT(hosted->game->log->filter("onLoad").size() == 1, kittest::kHangGuardMs);
        std::shared_ptr<Slow> game = hosted->game;
        // The view is destroyed while the load is still pending.
        hosted.reset();
        game->loadPromise.finish();
        QCoreApplication::processEvents();
        QVERIFY(!game->log->contains("onMount"));
        // Finishing the load afterwards mounts nothing, and the last call the game got is
        // onDispose.
        QCOMPARE(game->log->last(), QStringLiteral("onDispose"));
    }
};

QTEST_MAIN(TestGameWidget)
#include "test_game_widget.moc"
