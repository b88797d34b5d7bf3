/*
 * Tests of a game page opened from the catalogue. They cover the layout of the screen, close
 * button and clock, the published window height and the keep-awake state. They also cover the exit
 * confirmation reached by Esc, the mouse Back button or the close button, the page closing at the
 * daily limit or at a programme's end, and the response to application lifecycle changes. Most
 * cases use OpenGame, which taps the 融合找相同 card of type4, waits for its GamePage and closes the
 * instructions dialog the screen opens. The clock of that page counts from GlobalKV's type3Time,
 * so cases set that key before opening it, and cleanup() makes the application active again after
 * each case.
 */
#define QTEST_QPA_MOUSE_HANDLING

#include "common/utils/screen_height.h"
#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "game_audio/sound_play_helper.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/jump_game_widget.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_game.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_widget.h"
#include "pages/exit_confirm_card.h"
#include "pages/game_lists.h"
#include "pages_fixture.h"
#include "platform/platform.h"
#include "support/hang_guard.h"

#include <QtTest>

using namespace pagestest;

namespace {
// A game page opened from its card, with its music playing.
struct OpenGame : Catalogue {
    GamePage* game = nullptr;
    // The default size is 1280x720. If no instructions dialog appears within kHangGuardMs, nothing
    // is closed.
    explicit OpenGame(QSize size = {1280, 720}) : Catalogue(size)
    {
        tapCard(QStringLiteral("融合找相同"), GameType::type4);
        game = waitForGamePage();
        // The screen opens its instructions after its first frame; they are
        // closed from outside (as the daily limit does) so that what follows
        // meets the page alone.
        if (game && QTest::qWaitFor([this] { return dialogOnTop(); }, kittest::kHangGuardMs))
            navigator.closeTopRoute();
    }
    QWidget* closeButton() const { return game->findChild<QWidget*>(QStringLiteral("closeButton")); }
    // True only when the top route is a dialog and that dialog is an ExitConfirmCard.
    bool confirmationShown() const { return dialogOnTop() && qobject_cast<ExitConfirmCard*>(navigator.top()); }
    // Sends Esc to whichever widget holds focus, as a user's key press would.
    void back() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }
};
} // namespace

class TestGamePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        loadSettings();
        // The time widget runs with kManualTicks, and the exact second counts checked below depend
        // on the tests' own tick() calls.
        GameTimeWidget::setTickIntervalForTesting(kManualTicks);
    }
    void init() { freshDay(); }
    // Lifecycle cases leave the app inactive, hidden or suspended, and restoring Active stops the
    // next case from starting paused.
    void cleanup() { AppLifecycle::instance().applicationStateChanged(Qt::ApplicationActive); }

    void theScreenLiesUnderTheCloseButtonAndTheClock()
    {
        OpenGame f;
        QVERIFY(f.game);
        // The game screen covers the whole page, and the close button and clock lie over it.
        QCOMPARE(f.game->gameScreen()->geometry(), f.game->rect());
        QVERIFY(QString::fromLatin1(f.game->gameScreen()->metaObject()->className()).endsWith("AnimalBoundWidget"));
        QWidget* close = f.closeButton();
        QVERIFY(close);
        const QRect closeBox(close->mapTo(f.game, QPoint(0, 0)), close->size());
        const QRect clockBox(f.game->timeWidget()->mapTo(f.game, QPoint(0, 0)), f.game->timeWidget()->size());
        QCOMPARE(closeBox.topLeft(), QPoint(8, 16));
        // The close button sits at (8, 16). The clock starts 8 px past the button, because right()
        // is left + width - 1, so right() + 1 is the first pixel after it.
        QCOMPARE(clockBox.left(), closeBox.right() + 1 + 8);
        // What is painted there is the button and the clock, not the screen.
        QCOMPARE(f.game->childAt(closeBox.center())->window(), f.game->window());
        // childAt at each centre must hit the button or the clock, or a child of them, so these
        // lie above the screen, which covers the same spot.
        QVERIFY(close->isAncestorOf(f.game->childAt(closeBox.center())) || close == f.game->childAt(closeBox.center()));
        QVERIFY(f.game->timeWidget()->isAncestorOf(f.game->childAt(clockBox.center())));
        // After freshDay() this page's clock reads 00:00.
        QCOMPARE(f.game->timeWidget()->timeText(), QStringLiteral("00:00"));
    }

    void theWindowHeightIsPublishedAtEveryBuild()
    {
        OpenGame f(QSize(1280, 720));
        QVERIFY(f.game);
        // screenHeight() tracks the window height across rebuilds: 720 at first, then 576 after
        // the resize.
        QCOMPARE(screenHeight(), std::optional<double>(720));
        f.navigator.resize(1024, 576);
        settleEvents();
        QCOMPARE(screenHeight(), std::optional<double>(576));
    }

    void theScreenStaysAwakeWhileThePageIsOpen()
    {
        OpenGame f;
        QVERIFY(f.game);
        QVERIFY(platform::isKeepingScreenAwake());
        f.navigator.closeTopRoute();
        // Closing only schedules the page for deletion. qWait(0) and delivering DeferredDelete
        // events destroy it, and only after that is keep-awake expected to be off.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::isKeepingScreenAwake());
    }

    void theBackActionOnlyEverAsks_data()
    {
        QTest::addColumn<bool>("mouseBack");
        QTest::newRow("Esc") << false;
        QTest::newRow("mouse Back button") << true;
    }

    void theBackActionOnlyEverAsks()
    {
        QFETCH(bool, mouseBack);
        // 1199 - 60 = 1139 s is under the 1200 s budget, so the confirmation carries the notice
        // that 20 minutes were not reached.
        GlobalKV::instance().type3Time.setValue(1199 - 60); // whatever was trained, it asks
        OpenGame f;
        QVERIFY(f.game);
        // Three rounds show that each back action opens one confirmation and a second one closes
        // only that confirmation, with the game page on top every time.
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The mouse Back button is clicked at (400, 400) on the game page, and it must act the
            // same as Esc.
            if (mouseBack)
                QTest::mouseClick(f.game, Qt::BackButton, {}, QPoint(400, 400));
            else
                f.back();
            QVERIFY(f.confirmationShown());
            QCOMPARE(f.navigator.topPage(), f.game);
            QCOMPARE(f.dialogTexts(),
                     (QStringList{QStringLiteral("温馨提示"), QStringLiteral("训练时间未达到20分钟，现在退出会影响训练效果。"),
                                  QStringLiteral("确定要退出吗？")}));
            QVERIFY(findButton(f.navigator.top(), QStringLiteral("取消")));
            QVERIFY(findButton(f.navigator.top(), QStringLiteral("退出")));
            // The back action on the confirmation takes only the confirmation away.
            f.back();
            QVERIFY(!f.dialogOnTop());
            QCOMPARE(f.navigator.topPage(), f.game);
        }
        // Nothing in the rounds stops the music.
        QVERIFY(musicPlaying());
    }

    void cancellingKeepsThePageAndTheMusic_data()
    {
        QTest::addColumn<bool>("tapOutside");
        QTest::newRow("取消") << false;
        QTest::newRow("tap outside") << true;
    }

    void cancellingKeepsThePageAndTheMusic()
    {
        QFETCH(bool, tapOutside);
        OpenGame f;
        QVERIFY(f.game);
        f.tap(f.closeButton());
        QVERIFY(f.confirmationShown());
        // A click at (10, 10) of the navigator is taken as outside the card, and it must close the
        // confirmation just as 取消 does.
        if (tapOutside)
            QTest::mouseClick(&f.navigator, Qt::LeftButton, {}, QPoint(10, 10));
        else
            f.tapButton(QStringLiteral("取消"));
        QVERIFY(!f.dialogOnTop());
        QCOMPARE(f.navigator.topPage(), f.game);
        QVERIFY(musicPlaying());
    }

    void exitStopsTheMusicAndClosesWithoutResult()
    {
        OpenGame f;
        QVERIFY(f.game);
        f.tap(f.closeButton());
        f.tapButton(QStringLiteral("退出"));
        QVERIFY(!musicPlaying());
        // Exit returns to the catalogue page, and no result dialog follows.
        QCOMPARE(f.navigator.topPage(), f.page);
        QVERIFY(!f.dialogOnTop()); // no result, so no dialog on the catalogue
    }

    void exitWithAScreenDialogOpenClosesTheDialogToo()
    {
        OpenGame f;
        QVERIFY(f.game);
        QPointer<QLabel> screenDialog = new QLabel(QStringLiteral("训练配置"));
        // This dialog can be dismissed neither by its barrier nor by a back action, yet leaving
        // the game must still remove it.
        f.navigator.showDialog(screenDialog, DialogOptions{.barrierDismissible = false, .backDismissible = false});
        f.game->showExitConfirmDialog();
        f.tapButton(QStringLiteral("退出"));
        QCOMPARE(f.navigator.topPage(), f.page);
        QVERIFY(!f.dialogOnTop());
        // Its deletion is deferred, so the QPointer is polled until it clears.
        QTRY_VERIFY_WITH_TIMEOUT(screenDialog.isNull(), kittest::kHangGuardMs);
    }

    // A programme that ends while its exit confirmation is open leaves with the
    // confirmation over it, as it leaves alone when nothing is open: the page is
    // never the top route again, and every frame of the slide shows it dimmed.
    void aProgrammeEndingUnderItsConfirmationNeverShowsTheBarePage()
    {
        Catalogue catalogue;
        // Stimulation programme A from gameList1, whose screen is a StimulateWidget.
        catalogue.tapCard(QStringLiteral("刺激模式A"), GameType::type1);
        QPointer<GamePage> page = catalogue.waitForGamePage();
        auto* screen = page ? qobject_cast<stimulate_raster::StimulateWidget*>(page->gameScreen()) : nullptr;
        QVERIFY(screen);
        // Waits until the view has a render box before the engine is paused and frames are driven
        // by hand.
        QVERIFY(QTest::qWaitFor([&] { return screen->gameView()->renderBox() != nullptr; }, kittest::kHangGuardMs));
        screen->game()->pauseEngine(); // the test runs the frames
        const QPoint disc = closeButtonDisc(page);
        // Before the confirmation dims the page, the close-button disc is near white (gray above
        // 240). recordLeaving is given this point to judge each frame.
        QVERIFY(qGray(page->grab().toImage().pixel(disc)) > 240);
        catalogue.tap(page->findChild<QWidget*>(QStringLiteral("closeButton")));
        QVERIFY(qobject_cast<ExitConfirmCard*>(catalogue.navigator.top()));

        // What each change of the stack leaves on top.
        QStringList tops;
        // watching is the context object of the connection, so the lambda is disconnected when
        // watching goes out of scope.
        QObject watching;
        connect(&catalogue.navigator, &Navigator::routesChanged, &watching, [&] {
            tops << QString::fromLatin1(catalogue.navigator.top()->metaObject()->className());
        });
        const LeavingFrames frames = recordLeaving(catalogue.navigator, page, disc, [&] {
            // The programme runs at most 1802 steps of 0.5 s, which is 901 s of game time, and the
            // loop stops as soon as finished() is true.
            for (int i = 0; i < 1802 && !screen->game()->finished(); ++i)
                screen->game()->update(0.5);
        });
        QVERIFY(!catalogue.navigator.holds(page));
        QVERIFY2(!tops.contains(QStringLiteral("GamePage")), qPrintable(tops.join(u' ')));
        // The first route change must reveal GameListPage. No recorded frame may show the undimmed
        // page, and at least six frames of the slide must have been seen.
        QCOMPARE(tops.value(0), QStringLiteral("GameListPage"));
        QVERIFY2(frames.bare.isEmpty(), qPrintable(frames.bare.join(QStringLiteral(", "))));
        QVERIFY(frames.shown >= 6);
    }

    // The daily limit closes the page of "小狗过河" while the dog is in the air
    // above a pillar of another depth. The closed page lingers until it is
    // deleted; a frame of it then would land the dog and open the game's
    // "哎呀" card over the catalogue, to stay there after the page has gone.
    void aPageClosedByTheLimitRunsNoMoreFrames()
    {
        Catalogue catalogue;
        // One second short of the daily limit, so the single tick() below reaches it.
        GlobalKV::instance().type3Time.setValue(kDailyTrainingLimitSeconds - 1);
        catalogue.tapCard(QStringLiteral("小狗过河"), GameType::type5);
        QPointer<GamePage> page = catalogue.waitForGamePage();
        auto* screen = page ? qobject_cast<jump_game::JumpGameWidget*>(page->gameScreen()) : nullptr;
        QVERIFY(screen);
        QPointer<pyrix::GameWidget> view = screen->findChild<pyrix::GameWidget*>();
        QVERIFY(view && QTest::qWaitFor([&] { return view->renderBox() != nullptr; }, kittest::kHangGuardMs));
        // Its instructions, closed from outside; the game is started by hand.
        if (QTest::qWaitFor([&] { return catalogue.dialogOnTop(); }, kittest::kHangGuardMs))
            catalogue.navigator.closeTopRoute();
        QVERIFY(!catalogue.dialogOnTop());
        jump_game::JumpGame& game = screen->game();
        game.start();
        // Every non-target type is written in turn, so pillar 1 ends with the last such type in
        // kPillarTypes and never with the target.
        for (const jump_game::PillarType type : jump_game::kPillarTypes)
            if (type != game.targetPillarType)
                game.pillars[1]->type = type;
        game.jump(false);
        // From here on, no event is processed until the frame timer's shot below.
        view->renderBox()->gameLoopCallback(jump_game::JumpGame::kJumpSeconds - 1e-6);
        // Advancing by kJumpSeconds - 1e-6 stops just short of landing, so the dog is still in the
        // air.
        QVERIFY(game.isJumping);

        // At the limit the page leaves the navigator, but the QPointers show that it and its view
        // still exist, and its game loop is no longer running.
        page->timeWidget()->tick();
        QVERIFY(!catalogue.navigator.holds(page));
        QVERIFY(page && view);
        QVERIFY(!view->renderBox()->gameLoop()->isRunning());
        // What the frame timer's next shot does before the page is deleted.
        view->renderBox()->gameLoop()->ticker()->tick();
        // The ticker is fired by hand, as its pending shot would fire. The dog must still be
        // jumping, so no frame ran, and the limit notice is on top.
        QVERIFY(game.isJumping);
        QVERIFY(catalogue.dialogTexts().contains(QStringLiteral("今日训练时长已达上限，请更换其他科目或明天再来")));
        catalogue.tapButton(QStringLiteral("好的"));
        // Tapping 好的 lets the page be deleted, after which the catalogue is on top with no dialog.
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), kittest::kHangGuardMs);
        QCOMPARE(catalogue.navigator.topPage(), catalogue.page);
        QVERIFY(!catalogue.dialogOnTop());
    }

    void theLifecycleDrivesMusicAndClock_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("music");
        // Every non-active state pauses the game and stops the music. The Hidden row goes through
        // inactive, unlike the direct hidden call tested below.
        QTest::newRow("inactive") << int(Qt::ApplicationInactive) << true << false;
        QTest::newRow("hidden (through inactive)") << int(Qt::ApplicationHidden) << true << false;
        QTest::newRow("paused") << int(Qt::ApplicationSuspended) << true << false;
    }

    void theLifecycleDrivesMusicAndClock()
    {
        QFETCH(int, state);
        QFETCH(bool, paused);
        QFETCH(bool, music);
        GlobalKV::instance().type3Time.setValue(100);
        OpenGame f;
        QVERIFY(f.game);
        GameTimeWidget* clock = f.game->timeWidget();
        clock->tick();
        // The clock of this type4 page starts from type3Time at 100 s, and one tick makes it 101.
        QCOMPARE(clock->seconds(), 101);

        AppLifecycle::instance().applicationStateChanged(Qt::ApplicationState(state));
        QCOMPARE(f.game->controller().paused, paused);
        QCOMPARE(musicPlaying(), music);
        for (int i = 0; i < 3; ++i)
            clock->tick();
        // While paused, three ticks add nothing: the clock stays at 101 s, shown as 01:41 (1 min
        // 41 s), and the stored key stays at 101.
        QCOMPARE(clock->seconds(), 101);
        QCOMPARE(clock->timeText(), QStringLiteral("01:41"));
        QCOMPARE(GlobalKV::instance().type3Time.value(), 101);

        AppLifecycle::instance().applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!f.game->controller().paused);
        QVERIFY(musicPlaying());
        clock->tick();
        // Back in Active the game and music resume, and ticks count again, giving 102.
        QCOMPARE(clock->seconds(), 102);
    }

    void musicComesBackOnlyWhenItsSwitchIsOn()
    {
        OpenGame f;
        QVERIFY(f.game);
        AppLifecycle::instance().applicationStateChanged(Qt::ApplicationInactive);
        // The music switch is turned off while the app is inactive, so returning to Active
        // unpauses the game but leaves the music off.
        GlobalKV::instance().bgmOpen.setValue(false);
        AppLifecycle::instance().applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!musicPlaying());
        QVERIFY(!f.game->controller().paused);
    }

    void hiddenChangesNothingAndDetachedStops()
    {
        OpenGame f;
        QVERIFY(f.game);
        // Called directly on the page, hidden alone neither pauses the game nor stops the music,
        // while detached does both.
        f.game->didChangeAppLifecycleState(AppLifecycleState::hidden);
        QVERIFY(!f.game->controller().paused);
        QVERIFY(musicPlaying());
        f.game->didChangeAppLifecycleState(AppLifecycleState::detached);
        QVERIFY(f.game->controller().paused);
        QVERIFY(!musicPlaying());
    }
};

QTEST_MAIN(TestGamePage)
#include "test_game_page.moc"
