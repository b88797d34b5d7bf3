#include "games/web_game/bridge_scripts.h"
#include "loopback_server.h"
#include "pages/game_page.h"
#include "stand_in_games.h"
#include "support/hang_guard.h"

#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using namespace web_game;

namespace {

// Keeps what the page writes to its console.
class ConsolePage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // Every console message in order of arrival; logged searches these by substring.
    QStringList lines;
    // Error-level messages with their source and line; each slot ends by requiring this list to be
    // empty.
    QStringList errors;

    bool logged(const QString& text) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); });
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override
    {
        // Messages of every level go to lines; only error-level ones also go to errors.
        lines << message;
        if (level == ErrorMessageLevel)
            errors << QString("%1:%2: %3").arg(source).arg(line).arg(message);
    }
};

// Runs the script and waits up to the hang guard for its callback. On timeout it returns an
// invalid QVariant, which converts to 0, false or an empty map.
QVariant evaluate(QWebEnginePage& page, const QString& script)
{
    QVariant result;
    bool done = false;
    page.runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kittest::kHangGuardMs))
        return QVariant();
    return result;
}

const char* categoryColour(int entry)
{
    // The background colour per category: W1 to W7, W8 to W13, and W14 to W20.
    return entry <= 7 ? "#4a6fa5" : entry <= 13 ? "#6b7d3a" : "#7e57c2";
}

// Where a real game page of this size lays its close button and training clock.
QRect hostRowBox(QSize size)
{
    // A throwaway GamePage for one game entry; only its layout is used, and its widget factory
    // returns an empty QWidget.
    GamePage page(GameInfo{GameType::type6, QStringLiteral("gabor斑E字开口方向"), {[] { return new QWidget; }, {}}});
    page.resize(size);
    page.show();
    QWidget* row = page.findChild<QWidget*>(QStringLiteral("closeButton"));
    // Climbs from the close button up to the page's direct child, the row that holds it.
    while (row && row->parentWidget() != &page)
        row = row->parentWidget();
    // Waits until the row is visible and wider than 48 pixels. It returns an empty rectangle on
    // failure, which the caller rejects.
    if (!row || !QTest::qWaitFor([&] { return row->isVisible() && row->width() > 48; }, kittest::kHangGuardMs))
        return {};
    return row->geometry();
}

} // namespace

class TestStandInPages : public QObject {
    Q_OBJECT
private:
    int port_ = 0;
    // Created once in initTestCase and deleted in cleanupTestCase; each row swaps in a new page.
    QWebEngineView* view_ = nullptr;
    ConsolePage* page_ = nullptr;

    QUrl urlOf(const QString& gamePath) const
    {
        return QUrl(QString("http://127.0.0.1:%1/web_games/%2").arg(port_).arg(gamePath));
    }

private Q_SLOTS:
    void initTestCase()
    {
        const int port = startServer();
        QVERIFY(port > 0);
        port_ = port;
        view_ = new QWebEngineView;
        view_->resize(1280, 720);
        view_->show();
    }

    void cleanupTestCase()
    {
        delete view_;
    }

    void init()
    {
        // Parented to the view; cleanup detaches it before deleting it, so the view never holds a
        // deleted page.
        page_ = new ConsolePage(view_);
        view_->setPage(page_);
    }

    void cleanup()
    {
        view_->setPage(nullptr);
        delete page_;
    }

    void standInPlaysThroughTheBridge_data()
    {
        addCatalogueRows();
    }

    void standInPlaysThroughTheBridge()
    {
        QFETCH(int, entry);
        QFETCH(QString, gamePath);
        page_->load(urlOf(gamePath));
        // Each wait is on a fixed console line; the first two come from the page as it starts.
        QTRY_VERIFY_WITH_TIMEOUT(page_->logged("训练游戏就绪"), kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(page_->logged("Web游戏已加载"), kittest::kHangGuardMs);
        // Its sibling files came from the same server.
        QTRY_VERIFY_WITH_TIMEOUT(page_->logged("关卡表已加载") && page_->logged("噪声背景已加载") &&
                                     page_->logged("标识图已加载") && page_->logged("过关音效已加载"),
                                 kittest::kHangGuardMs);

        // Rewritten, the small stage fills the view.
        const QVariantMap layout = evaluate(*page_, R"(({
            div: document.getElementById('GameDiv').getBoundingClientRect().width,
            canvas: document.getElementById('GameCanvas').getBoundingClientRect().height,
            width: window.innerWidth, height: window.innerHeight }))").toMap();
        // After the rewrite, GameDiv spans the window's width and GameCanvas spans its height.
        QCOMPARE(layout.value("div").toInt(), layout.value("width").toInt());
        QCOMPARE(layout.value("canvas").toInt(), layout.value("height").toInt());

        // The whole canvas carries the category's colour (under a faint noise of at most 7 % opacity).
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(*page_, R"((function () {
            var c = document.getElementById('GameCanvas');
            if (c.width < 100) return false;
            var p = c.getContext('2d').getImageData(3, c.height - 3, 1, 1).data;
            var want = ')" + QString(categoryColour(entry)) +
                                                      R"(';
            var v = parseInt(want.slice(1), 16), rgb = [(v >> 16) & 255, (v >> 8) & 255, v & 255];
            return rgb.every(function (x, i) { return Math.abs(x - p[i]) <= 16; });
        })())")
                                     .toBool(),
                                 kittest::kHangGuardMs);

        // The probes answer with their objects.
        const QVariantMap status = evaluate(*page_, statusProbeScript()).toMap();
        // The status probe reports the canvas count, the Gabor elements it found and readiness; W1
        // to W7 have two canvases.
        QCOMPARE(status.value("canvasCount").toInt(), hasAnimationCanvas(entry) ? 2 : 1);
        QCOMPARE(status.value("gaborElements").toMap().value("gameCanvas").toBool(), true);
        QCOMPARE(status.value("gameReady").toBool(), true);
        const QVariantMap debug = evaluate(*page_, debugProbeScript()).toMap();
        // The debug probe must see the URL the page was loaded from.
        QCOMPARE(debug.value("currentUrl").toUrl(), urlOf(gamePath));

        // A click starts the game and a correct answer, given with real clicks
        // or keys, is reported; the host's handler facility is stood in for.
        evaluate(*page_, "window.hostview = { callHandler: function (name) { return Promise.resolve(true); } }; 0");
        // (640, 360) is the centre of the 1280 by 720 view.
        QTest::mouseClick(view_->focusProxy(), Qt::LeftButton, {}, QPoint(640, 360));
        QTRY_VERIFY_WITH_TIMEOUT(page_->logged("处理器 gameStart 返回: true"), kittest::kHangGuardMs);
        // At most 30 moves. Each asks GameHelper for the next hint, either a point to click or an
        // arrow key, gives it, then waits until the input counter rises, so that moves never
        // overlap.
        for (int move = 0; move < 30 && !page_->logged("处理器 gameSuccess 返回: true"); ++move) {
            const QVariantMap hint = evaluate(*page_, "GameHelper.hint()").toMap();
            QVERIFY(!hint.isEmpty());
            const int inputs = evaluate(*page_, "GameHelper.inputs()").toInt();
            const QString key = hint.value("key").toString();
            // An empty key means the hint is a position to click.
            if (key.isEmpty()) {
                const QPoint at(qRound(hint.value("x").toDouble()), qRound(hint.value("y").toDouble()));
                QTest::mouseClick(view_->focusProxy(), Qt::LeftButton, {}, at);
            } else {
                const QMap<QString, Qt::Key> keys{{"ArrowRight", Qt::Key_Right}, {"ArrowDown", Qt::Key_Down},
                                                  {"ArrowLeft", Qt::Key_Left}, {"ArrowUp", Qt::Key_Up}};
                QTest::keyClick(view_->focusProxy(), keys.value(key));
            }
            QTRY_VERIFY_WITH_TIMEOUT(evaluate(*page_, "GameHelper.inputs()").toInt() > inputs, kittest::kHangGuardMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(page_->logged("处理器 gameSuccess 返回: true"), kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(page_->logged("处理器 updateScore 返回: true"), kittest::kHangGuardMs);
        // A correct playthrough must never have reached the fail handler.
        QVERIFY(!page_->logged("处理器 gameFail"));

        // A key calls every named handler, each answer logged.
        evaluate(*page_, "document.dispatchEvent(new KeyboardEvent('keydown', { key: 'h' })); 0");
        for (const char* name : {"gameStart", "gameSuccess", "gameFail", "gameQuit", "gameComplete", "reward",
                                 "gameOver", "gameEnd", "levelComplete", "levelSuccess", "levelFail", "gameClose",
                                 "updateScore"})
            QTRY_VERIFY2_WITH_TIMEOUT(page_->logged(QString("处理器 %1 返回: true").arg(name)), name,
                                      kittest::kHangGuardMs);
        // Any console error during the whole row fails it, and the errors are listed with source
        // and line.
        QVERIFY2(page_->errors.isEmpty(), qPrintable(page_->errors.join('\n')));
    }

    // The host lays its close button and clock over the view's top-left corner;
    // there the stand-in shows its plain background (the category's colour under
    // the faint noise) at each window size, with its badge and title beside it.
    void standInLeavesTheHostCornerFree_data() { addCatalogueRows(); }

    void standInLeavesTheHostCornerFree()
    {
        QFETCH(int, entry);
        QFETCH(QString, gamePath);
        page_->load(urlOf(gamePath));
        QTRY_VERIFY_WITH_TIMEOUT(page_->logged("训练游戏就绪"), kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(page_->logged("标识图已加载") && page_->logged("噪声背景已加载"),
                                 kittest::kHangGuardMs);
        // Three window sizes; for each, the host row box is measured first and then the view is
        // resized to match.
        for (const QSize size : {QSize(1024, 576), QSize(1280, 720), QSize(1366, 768)}) {
            const QRect box = hostRowBox(size);
            QVERIFY(box.isValid());
            view_->resize(size);
            // The largest difference from the category's colour of any pixel in the box,
            // once the canvas has been drawn at the view's new size.
            const QString probe = QString(R"((function () {
                var c = document.getElementById('GameCanvas');
                if (window.innerWidth !== %1 || c.width !== %1 || c.height !== %2) return -1;
                var d = c.getContext('2d').getImageData(%3, %4, %5, %6).data;
                var v = parseInt('%7'.slice(1), 16), rgb = [(v >> 16) & 255, (v >> 8) & 255, v & 255];
                var worst = 0;
                for (var i = 0; i < d.length; i += 4)
                    for (var k = 0; k < 3; k++) worst = Math.max(worst, Math.abs(d[i + k] - rgb[k]));
                return worst;
            })())")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(box.x())
                                      .arg(box.y())
                                      .arg(box.width())
                                      .arg(box.height())
                                      .arg(QString::fromLatin1(categoryColour(entry)));
            // Stays -1 while the probe reports that the canvas has not yet been redrawn at the new
            // size; the last value is used in the failure message.
            int worst = -1;
            QTRY_VERIFY_WITH_TIMEOUT((worst = evaluate(*page_, probe).toInt()) >= 0, kittest::kHangGuardMs);
            // The noise lies at 7 % over the colour; the badge and the white title differ by far more.
            QVERIFY2(worst <= 20, qPrintable(QStringLiteral("%1x%2: a pixel %3 off the background in %4,%5 %6x%7")
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(worst)
                                                 .arg(box.x())
                                                 .arg(box.y())
                                                 .arg(box.width())
                                                 .arg(box.height())));
        }
        // Restores the size that the other slots expect.
        view_->resize(1280, 720);
        QVERIFY2(page_->errors.isEmpty(), qPrintable(page_->errors.join('\n')));
    }

    // Without the rewrite the game keeps the build's small fixed stage.
    void unrewrittenPageKeepsItsSmallStage()
    {
        // Reads the first entry's page straight from the bundle beside the test binary and loads
        // it with setHtml, bypassing the server's rewrite; the stage then keeps its build width of
        // 480.
        const QString path = catalogueGamePaths().first();
        QFile file(QCoreApplication::applicationDirPath() + "/assets/web_games/" + path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        page_->setHtml(QString::fromUtf8(file.readAll()), urlOf(path));
        QTRY_VERIFY_WITH_TIMEOUT(page_->logged("训练游戏就绪"), kittest::kHangGuardMs);
        const int width = evaluate(*page_, "document.getElementById('GameDiv').getBoundingClientRect().width").toInt();
        QCOMPARE(width, 480);
    }
};

// QTEST_MAIN creates a full application, which the widgets and the web view need.
QTEST_MAIN(TestStandInPages)
#include "test_stand_in_pages.moc"
