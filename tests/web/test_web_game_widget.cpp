/*
 * Drives WebGameWidget end to end under QtTest: each slot opens a screen on a game path, waits for
 * its WebGamePage, and then reads the page's console lines, its JavaScript state and the overlay,
 * help button and focus. QtTest runs the private slots in the order they are declared, and they
 * share process-wide server state. The missing-page slot must run before any screen starts the
 * server, and the fallback slot runs last because it forces bind failure and drops the running
 * server. OpenScreen keeps console lines in a shared Console, so lines logged before a check reads
 * them are still there. main registers the web view schemes before the QApplication exists.
 */
#include "games/kit/overlay_host.h"
#include "games/kit/overlay_message.h"
#include "games/web_game/game_scheme_handler.h"
#include "games/web_game/local_server_start.h"
#include "games/web_game/page_handlers.h"
#include "games/web_game/web_game_page.h"
#include "games/web_game/web_game_paths.h"
#include "games/web_game/web_game_widget.h"
#include "games/web_game/web_view_platform.h"
#include "stand_in_games.h"
#include "support/hang_guard.h"
#include "support/window_click.h"

#include <QApplication>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace web_game;

namespace {

// What one screen's page wrote to its console.
struct Console {
    // Every console message the connection made in OpenScreen::waitForPage appends, in the order
    // it arrives.
    QStringList lines;
    // True when any line contains text as a substring, so a message still matches with a prefix or
    // suffix around it; an empty list gives false.
    bool logged(const QString& text) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); });
    }
};

// Runs script in page and spins the event loop until the callback has stored the value. If the
// guard time passes, it returns an invalid QVariant, which reads as false, 0 or an empty string,
// so callers inside QTRY macros simply retry.
QVariant evaluate(QWebEnginePage* page, const QString& script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kittest::kHangGuardMs))
        return QVariant();
    return result;
}

// The screen as the game page holds it: full-window, shown, with its console
// kept from the first line on.
struct OpenScreen {
    // Owns the widget, so the screen closes when the OpenScreen goes out of scope at the end of a
    // slot.
    std::unique_ptr<WebGameWidget> widget;
    // Shared so that the slot connected in waitForPage holds its own reference to the Console
    // rather than a pointer into this struct.
    std::shared_ptr<Console> console = std::make_shared<Console>();

    // The 1280x720 size puts the view's centre at (640, 360), which is where the click test aims.
    explicit OpenScreen(const QString& gamePath, const QString& instructions = QStringLiteral("说明文字"))
        : widget(std::make_unique<WebGameWidget>(gamePath, instructions))
    {
        widget->resize(1280, 720);
        widget->show();
    }

    // Returns false on timeout without connecting anything. On success it connects consoleMessage
    // with the page as context object, so the connection ends when that page is destroyed.
    bool waitForPage()
    {
        if (!QTest::qWaitFor([&] { return widget->page() != nullptr; }, kittest::kHangGuardMs))
            return false;
        // Copies the shared_ptr so the lambda does not capture this.
        auto console = this->console;
        QObject::connect(widget->page(), &WebGamePage::consoleMessage, widget->page(),
                         [console](const QString& line) { console->lines << line; });
        return true;
    }

    QWebEnginePage* page() const { return widget->page(); }
};

} // namespace

class TestWebGameWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a game path and the asset and URL paths expected from it. "game" and "game/"
    // both end in game/index.html. "index.html" alone gives "assets/web_games//index.html" but the
    // URL path "index.html". Backslashes are kept in the asset path and turned into slashes in the
    // URL path.
    void pathsOfAnEntry_data()
    {
        QTest::addColumn<QString>("gamePath");
        QTest::addColumn<QString>("assetPath");
        QTest::addColumn<QString>("urlPath");
        QTest::newRow("page below the folder") << "web-mobile-game_info_num/index.html"
                                               << "assets/web_games/web-mobile-game_info_num/index.html"
                                               << "web-mobile-game_info_num/index.html";
        QTest::newRow("folder with slash") << "game/" << "assets/web_games/game/index.html" << "game/index.html";
        QTest::newRow("folder") << "game" << "assets/web_games/game/index.html" << "game/index.html";
        QTest::newRow("page name only") << "index.html" << "assets/web_games//index.html" << "index.html";
        QTest::newRow("backslashes") << "game\\web-mobile\\index.html"
                                     << "assets/web_games/game\\web-mobile\\/index.html"
                                     << "game/web-mobile/index.html";
        // Catalogue entries are already page paths, so the URL path keeps each one unchanged and
        // the asset path only gets the "assets/web_games/" prefix.
        for (const QString& path : catalogueGamePaths())
            QTest::newRow(qPrintable(path)) << path << "assets/web_games/" + path << path;
    }

    void pathsOfAnEntry()
    {
        QFETCH(QString, gamePath);
        QFETCH(QString, assetPath);
        QFETCH(QString, urlPath);
        QCOMPARE(startPageAssetPath(gamePath), assetPath);
        QCOMPARE(startPageUrlPath(gamePath), urlPath);
    }

    // Runs before anything else starts the server in this process.
    void missingStartPageShowsTheErrorPageAndStartsNoServer()
    {
        // No asset exists at this path, so the widget has to show its error page, which names the
        // path it tried.
        OpenScreen screen(QStringLiteral("no-such-game/web-mobile/index.html"));
        QVERIFY(screen.waitForPage());
        QString text;
        // toPlainText answers asynchronously: each retry sends a new request, and the comma
        // operator then tests the text stored by an earlier answer.
        QTRY_VERIFY_WITH_TIMEOUT((screen.page()->toPlainText([&](const QString& t) { text = t; }),
                                  text.contains(QStringLiteral("尝试路径: "))),
                                 kittest::kHangGuardMs);
        QVERIFY(text.contains(QStringLiteral("游戏加载失败")));
        QVERIFY(text.contains(QStringLiteral("assets/web_games/no-such-game/web-mobile/index.html")));
        // Leaves 200 ms in which a late server start would have happened before the bind count is
        // checked.
        QTest::qWait(200);
        // Zero binds and no server show that the error path stops before any server start. This
        // holds only because no earlier slot has opened a screen.
        QCOMPARE(testing::bindCount(), 0);
        QVERIFY(!localServer());
    }

    // Closing at any moment of the start, the server start included, leaves
    // nothing behind that runs on a dead screen.
    void openingAndClosingQuicklyRunsClean()
    {
        // Round n waits n*15 ms (0, 15, … 135) before closing, so the close lands before the view
        // exists, during the server start or during the page load.
        const QString path = catalogueGamePaths().first();
        for (int round = 0; round < 10; ++round) {
            auto widget = std::make_unique<WebGameWidget>(path, QStringLiteral("说明"));
            widget->resize(800, 450);
            widget->show();
            // 0: before the view exists; then into the server start and the page load.
            QTest::qWait(round * 15);
            widget.reset();
        }
        // Whatever was pending has had its time to come back.
        QTest::qWait(1500);
        // After every widget is gone, a server is still registered, so the server outlives the
        // screens that started it.
        QVERIFY(localServer());
    }

    void instructionsCardComesAfterTheFirstFrameAndWithTheHelpButton()
    {
        OpenScreen screen(catalogueGamePaths().first(), QStringLiteral("找出E字开口方向"));
        // The card is checked before waitForPage, while the page may still be loading.
        QTRY_VERIFY_WITH_TIMEOUT(!screen.widget->overlay().isEmpty(), kittest::kHangGuardMs);
        auto* card = qobject_cast<OverlayMessage*>(screen.widget->overlay().value());
        QVERIFY(card);
        QCOMPARE(card->title(), QStringLiteral("训练说明"));
        QCOMPARE(card->message().value_or(QString()), QStringLiteral("找出E字开口方向"));
        QVERIFY(screen.widget->overlayWidget()->isVisible());

        QVERIFY(screen.waitForPage());
        // The first card has exactly one button, which dismisses it.
        QCOMPARE(card->buttons().size(), size_t(1));
        kittest::clickCentreOf(card->buttons().front());
        QTRY_VERIFY_WITH_TIMEOUT(screen.widget->overlay().isEmpty(), kittest::kHangGuardMs);
        // An empty slot is hidden, so the page gets the pointer.
        QTRY_VERIFY_WITH_TIMEOUT(!screen.widget->overlayWidget()->isVisible(), kittest::kHangGuardMs);

        QWidget* help = screen.widget->helpButton();
        QVERIFY(help && help->isVisible());
        // With Qt::NoFocus, clicking the help button does not take keyboard focus away from the
        // view.
        QCOMPARE(help->focusPolicy(), Qt::NoFocus);
        kittest::clickCentreOf(help);
        QTRY_VERIFY_WITH_TIMEOUT(!screen.widget->overlay().isEmpty(), kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(screen.widget->overlayWidget()->isVisible(), kittest::kHangGuardMs);
        // Once the card is gone the keys go to the page again, not to the help button.
        kittest::clickCentreOf(qobject_cast<OverlayMessage*>(screen.widget->overlay().value())->buttons().front());
        QTRY_VERIFY_WITH_TIMEOUT(screen.widget->overlay().isEmpty(), kittest::kHangGuardMs);
        // Focus may land on the view itself or on a widget inside it, so both are accepted.
        QTRY_VERIFY_WITH_TIMEOUT(screen.widget->webView()->isAncestorOf(QApplication::focusWidget()) ||
                                     QApplication::focusWidget() == screen.widget->webView(),
                                 kittest::kHangGuardMs);
    }

    void servedGameAnswersClicksAndItsHandlerCallsComeBackTrue()
    {
        OpenScreen screen(catalogueGamePaths().first());
        QVERIFY(screen.waitForPage());
        QTRY_VERIFY_WITH_TIMEOUT(screen.console->logged("训练游戏就绪"), kittest::kHangGuardMs);
        QCOMPARE(screen.widget->webView()->url().toString(),
                 QStringLiteral("http://127.0.0.1:%1/web_games/%2").arg(localServerPort()).arg(catalogueGamePaths().first()));
        // The page bridge found the host channel.
        QTRY_VERIFY_WITH_TIMEOUT(screen.console->logged("通过chrome.webview发送消息"), kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(!screen.widget->overlay().isEmpty(), kittest::kHangGuardMs);
        // Clears the slot directly instead of clicking, to reach the game's start state quickly.
        screen.widget->overlay().clear();
        QTRY_VERIFY_WITH_TIMEOUT(!screen.widget->overlayWidget()->isVisible(), kittest::kHangGuardMs);

        // A real click in the view starts the game, and its gameStart report comes back true.
        // On a loaded machine the view may not take input yet when the card has just gone,
        // so the player clicks again, as a person would.
        bool started = false;
        // At most three clicks, each waiting a third of the guard time, so the whole loop stays
        // within one guard period.
        for (int click = 0; click < 3 && !started; ++click) {
            kittest::clickWindowAt(screen.widget.get(), QPoint(640, 360));
            started = QTest::qWaitFor([&] { return screen.console->logged("处理器 gameStart 返回: true"); },
                                      kittest::kHangGuardMs / 3);
        }
        QVERIFY(started);
        // After gameStart the page's GameHelper reports the "play" phase.
        QCOMPARE(evaluate(screen.page(), "GameHelper.phase()").toString(), QStringLiteral("play"));
    }

    // The engine reports a renderer that ended; the screen shows why instead of a blank page.
    void aRendererThatEndsLeavesTheErrorPage()
    {
        OpenScreen screen(catalogueGamePaths().first());
        QVERIFY(screen.waitForPage());
        QTRY_VERIFY_WITH_TIMEOUT(screen.console->logged("训练游戏就绪"), kittest::kHangGuardMs);
        // A positive pid means a live renderer process. Killing it with POSIX kill makes this slot
        // POSIX-only.
        const qint64 renderer = screen.page()->renderProcessPid();
        QVERIFY(renderer > 0);
        QCOMPARE(::kill(pid_t(renderer), SIGKILL), 0);
        // Answers asked of the dead renderer may come after the test: they write to a copy they share.
        auto text = std::make_shared<QString>();
        // The error page must appear in place of the game and name both the cause and the asset
        // path.
        QTRY_VERIFY_WITH_TIMEOUT((screen.page()->toPlainText([text](const QString& t) { *text = t; }),
                                  text->contains(QStringLiteral("游戏加载失败"))),
                                 kittest::kHangGuardMs);
        QVERIFY(text->contains(QStringLiteral("网页进程被终止")));
        QVERIFY(text->contains(startPageAssetPath(catalogueGamePaths().first())));
    }

    void everyHandlerAnswersTrueWhateverItIsGiven()
    {
        // at(9) needs at least ten catalogue entries.
        OpenScreen screen(catalogueGamePaths().at(9));
        QVERIFY(screen.waitForPage());
        QTRY_VERIFY_WITH_TIMEOUT(screen.console->logged("训练游戏就绪"), kittest::kHangGuardMs);
        // Builds a JavaScript array literal: names a and b give "['a','b']".
        const QString names = "['" + PageHandlers::names().join("','") + "']";
        // Each handler gets a self-referencing object, a 5 MiB string, an array and undefined. Its
        // answer, or "error: " plus the rejection, goes into window.__answers. An unknown handler
        // name is called too.
        evaluate(screen.page(), R"((function () {
            var cyclic = { name: 'loop' }; cyclic.self = cyclic;
            var huge = 'x'.repeat(5 * 1024 * 1024);
            window.__answers = {};
            )" + names + R"(.forEach(function (name) {
                window.hostview.callHandler(name, cyclic, huge, [1, 2, 3], undefined).then(
                    function (answer) { window.__answers[name] = answer; },
                    function (error) { window.__answers[name] = 'error: ' + error; });
            });
            window.hostview.callHandler('notAHandler', 1).then(
                function () { window.__unknown = 'answered'; }, function () { window.__unknown = 'refused'; });
            return 0; })())");
        // Waits until every handler name has an entry, whether it resolved or rejected.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(screen.page(), "Object.keys(window.__answers).length").toInt(),
                                  int(PageHandlers::names().size()), kittest::kHangGuardMs);
        const QVariantMap answers = evaluate(screen.page(), "window.__answers").toMap();
        for (const QString& name : PageHandlers::names())
            QVERIFY2(answers.value(name) == QVariant(true), qPrintable(name + ": " + answers.value(name).toString()));
        // A name outside PageHandlers::names() must reject the promise rather than resolve.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(screen.page(), "window.__unknown").toString(), QStringLiteral("refused"),
                                  kittest::kHangGuardMs);
    }

    void handlerLogLinesAreCapped()
    {
        // A 100000-character argument must still start with the prefix and data. The line must
        // stay under kMaxLoggedArguments plus 100, which shows the argument is cut.
        const QString line = PageHandlers::logLine(QStringLiteral("levelFail"), QString(100000, u'x'));
        QVERIFY(line.startsWith(QStringLiteral("🛡️ Hostview收到后备防御事件: levelFail, 数据: xxx")));
        QVERIFY(line.size() < PageHandlers::kMaxLoggedArguments + 100);
        // A short argument passes through whole, and "reward" gets a different prefix from
        // "levelFail".
        QCOMPARE(PageHandlers::logLine(QStringLiteral("reward"), QStringLiteral("[1]")),
                 QStringLiteral("💰 Hostview收到游戏事件: reward, 数据: [1]"));
    }

    void permissionRequestsAreDenied()
    {
        // at(13) needs at least fourteen catalogue entries.
        OpenScreen screen(catalogueGamePaths().at(13));
        QVERIFY(screen.waitForPage());
        QTRY_VERIFY_WITH_TIMEOUT(screen.console->logged("训练游戏就绪"), kittest::kHangGuardMs);
        evaluate(screen.page(), R"((function () {
            Notification.requestPermission().then(function (p) { window.__notification = p; });
            navigator.mediaDevices.getUserMedia({ audio: true, video: true }).then(
                function () { window.__media = 'granted'; }, function (e) { window.__media = e.name; });
            return 0; })())");
        // The notification request must resolve as "denied".
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(screen.page(), "window.__notification").toString(), QStringLiteral("denied"),
                                  kittest::kHangGuardMs);
        // Waits for any media outcome. The rejection's error name can vary, so only "granted" is
        // ruled out.
        QTRY_VERIFY_WITH_TIMEOUT(!evaluate(screen.page(), "window.__media || ''").toString().isEmpty(),
                                 kittest::kHangGuardMs);
        QCOMPARE_NE(evaluate(screen.page(), "window.__media").toString(), QStringLiteral("granted"));
    }

    // The first web view neither recreates the primed window's surface nor
    // turns any widget into a native window.
    void primedWindowKeepsItsSurfaceWhenTheWebViewArrives()
    {
        QWidget window;
        primeWindowForWebViews(&window);
        window.resize(1280, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The native handle and surface type are recorded before any web view exists, then
        // compared once the game reports ready.
        const WId before = window.winId();
        const QSurface::SurfaceType surface = window.windowHandle()->surfaceType();
        // Parented to window, so it is destroyed along with it.
        auto* screen = new WebGameWidget(catalogueGamePaths().at(4), QStringLiteral("说明"), &window);
        screen->setGeometry(window.rect());
        screen->show();
        QTRY_VERIFY_WITH_TIMEOUT(screen->page(), kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(screen->page(), "window.gameReady === true").toBool(), kittest::kHangGuardMs);
        QCOMPARE(window.winId(), before);
        QCOMPARE(window.windowHandle()->surfaceType(), surface);
        // A zero internalWinId means no native window was created for that child; the failure
        // message names its class.
        for (QWidget* child : window.findChildren<QWidget*>())
            QVERIFY2(!child->internalWinId(), child->metaObject()->className());
    }

    // Last, because it makes the server unusable for this process.
    void failedServerTakesTheFallbackThroughTheGameScheme()
    {
        // A fresh start that fails: the running server is out of reach for this screen.
        testing::setBindFailure(true);
        // With binding forced to fail and the running server dropped, the next screen's server
        // start fails and it has to use the game scheme.
        testing::forgetServer();
        OpenScreen screen(catalogueGamePaths().first());
        QVERIFY(screen.waitForPage());
        QTRY_VERIFY_WITH_TIMEOUT(screen.console->logged("训练游戏就绪"), kittest::kHangGuardMs);
        // The page is served from kGameScheme, not from http.
        QCOMPARE(screen.widget->webView()->url().scheme(), QString::fromLatin1(kGameScheme));
        // The sibling files came through the game scheme.
        QTRY_VERIFY_WITH_TIMEOUT(screen.console->logged("关卡表已加载") && screen.console->logged("噪声背景已加载") &&
                                     screen.console->logged("标识图已加载"),
                                 kittest::kHangGuardMs);
        // The error capture runs in the fallback page itself.
        QTRY_VERIFY_WITH_TIMEOUT(screen.console->logged("=== Canvas强制显示完成 ==="), kittest::kHangGuardMs);
        // window.jsErrors is an array only when the error capture ran in this page.
        QCOMPARE(evaluate(screen.page(), "Array.isArray(window.jsErrors)").toBool(), true);
        // The rewrite lets the stage fill the view.
        const QVariantMap layout = evaluate(screen.page(), R"(({
            canvas: document.getElementById('GameCanvas').getBoundingClientRect().width,
            width: window.innerWidth }))").toMap();
        // The canvas width must equal innerWidth when both are compared as whole pixels.
        QCOMPARE(layout.value("canvas").toInt(), layout.value("width").toInt());
        // The fallback sets its own user agent on the page's profile.
        QCOMPARE(screen.page()->profile()->httpUserAgent(), QString::fromLatin1(kFallbackUserAgent));
        // A file outside the games folder is not served by the scheme.
        evaluate(screen.page(), "fetch('../../../../img_bg.webp').then(function () { window.__outside = 'served'; },"
                                " function () { window.__outside = 'refused'; }); 0");
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(screen.page(), "window.__outside").toString(), QStringLiteral("refused"),
                                  kittest::kHangGuardMs);

        // Closing while the fallback's restyle and status probe are still pending.
        for (int round = 0; round < 6; ++round) {
            // at(round) needs at least six entries. The waits of 0 to 2000 ms land each close at a
            // different stage of the fallback start.
            auto widget = std::make_unique<WebGameWidget>(catalogueGamePaths().at(round), QStringLiteral("说明"));
            widget->resize(800, 450);
            widget->show();
            QTest::qWait(round * 400);
            widget.reset();
        }
        // Gives pending callbacks from the closed screens time to arrive while the application is
        // still running.
        QTest::qWait(2500);
    }
};

int main(int argc, char* argv[])
{
    // Qt WebEngine accepts custom URL scheme registrations only before the QApplication is
    // constructed.
    registerWebViewSchemes();
    QApplication app(argc, argv);
    TestWebGameWidget test;
    // Lets QFINDTESTDATA find files relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_web_game_widget.moc"
