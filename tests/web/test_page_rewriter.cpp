/*
 * Tests the page rewrites, the host pages and the content-type lookup as plain functions, without
 * a server. The served form is optimizeHtmlForWindows followed by injectHostviewInterface: the
 * first swaps the game build's viewport tag for the host's, and the second inserts the full-screen
 * style and the bridge script just before the first </head>. The fallback rewrite, the error,
 * not-found and loading pages, and getContentType each get their own slot.
 */
#include "games/web_game/bridge_scripts.h"
#include "games/web_game/content_type.h"
#include "games/web_game/host_pages.h"
#include "games/web_game/page_rewriter.h"

#include <QtTest>

using namespace web_game;

namespace {
// The two tags as QString, so that rows can be built by concatenation.
const QString gameTag = QString::fromUtf8(kGameBuildViewportTag);
const QString hostTag = QString::fromUtf8(kHostViewportTag);

// Viewport rewrite first and bridge injection second, the same order the server test expects.
QString served(const QString& page) { return injectHostviewInterface(optimizeHtmlForWindows(page)); }
} // namespace

class TestPageRewriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void servedPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        // What the second step inserts before </head>: the style block, then the bridge script.
        const QString insert = fullScreenStyleBlock() + pageBridgeScript();
        QTest::newRow("game build tag") << "<head>" + gameTag + "</head><body></body>"
                                        << "<head>" + hostTag + insert + "</head><body></body>";
        // Only the exact game build tag is replaced; any other viewport tag stays, and the insert
        // still happens.
        QTest::newRow("other viewport tag kept")
            << R"(<head><meta name="viewport" content="width=device-width"/></head>)"
            << R"(<head><meta name="viewport" content="width=device-width"/>)" + insert + "</head>";
        // Without the blank before /> the tag no longer matches, so it is kept as it is.
        QTest::newRow("tag without blank before slash kept")
            << "<head>" + QString(gameTag).replace(" />", "/>") + "</head>"
            << "<head>" + QString(gameTag).replace(" />", "/>") + insert + "</head>";
        // Without a </head>, the tag is still replaced but nothing is inserted.
        QTest::newRow("no head end") << "<head>" + gameTag + "<body></body>"
                                     << "<head>" + hostTag + "<body></body>";
        // The head end is matched case sensitively, so </HEAD> gets no insert.
        QTest::newRow("upper-case head end") << "<HEAD><title>x</title></HEAD>"
                                             << "<HEAD><title>x</title></HEAD>";
        // Only the first </head> receives the insert, even when a later one exists.
        QTest::newRow("only the first head end") << "<head></head><template></head></template>"
                                                 << "<head>" + insert + "</head><template></head></template>";
        // Only the first game tag is replaced; the second copy stays unchanged.
        QTest::newRow("only the first tag") << gameTag + gameTag + "</head>" << hostTag + gameTag + insert + "</head>";
        // An empty page stays empty; neither step adds anything.
        QTest::newRow("empty") << "" << "";
    }

    void servedPage()
    {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        QCOMPARE(served(page), expected);
    }

    // Checks that the insert lands after existing head content, and that the style, the bridge and
    // </head> follow one another directly.
    void servedHeadEndsWithStyleThenBridge()
    {
        const QString page = served("<html><head>" + gameTag + "<title>t</title></head><body></body></html>");
        const qsizetype style = page.indexOf(fullScreenStyleBlock());
        const qsizetype bridge = page.indexOf(pageBridgeScript());
        const qsizetype headEnd = page.indexOf("</head>");
        QVERIFY(style > page.indexOf("<title>"));
        // Adjacency: the bridge begins where the style block ends, and </head> begins where the
        // bridge ends.
        QCOMPARE(bridge, style + fullScreenStyleBlock().size());
        QCOMPARE(headEnd, bridge + pageBridgeScript().size());
        // The counts guard against the insert being made twice.
        QCOMPARE(page.count("window.HostviewInterface = {"), 1);
        QCOMPARE(page.count("<style>"), 1);
    }

    // The fallback rewrite leaves the viewport tag alone. It puts the fallback style and the
    // bridge before </head>, and the display script before </body>; each half is skipped when its
    // end tag is missing.
    void fallbackPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        const QString head = fallbackStyleBlock() + pageBridgeScript();
        QTest::newRow("head and body") << "<head>" + gameTag + "</head><body><p></p></body>"
                                       << "<head>" + gameTag + head + "</head><body><p></p>" + displayScript() + "</body>";
        QTest::newRow("no body end") << "<head></head><body>" << "<head>" + head + "</head><body>";
        QTest::newRow("no head end") << "<body></body>" << "<body>" + displayScript() + "</body>";
    }

    void fallbackPage()
    {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        QCOMPARE(rewriteForFallbackLoad(page), expected);
    }

    // Each text must appear verbatim in the bridge script, and the failure message names the one
    // that is missing.
    void bridgeKeepsItsChannelsAndMessages()
    {
        const QString bridge = pageBridgeScript();
        for (const char* text : {"window.chrome.webview.postMessage(JSON.stringify(message))",
                                 "type: 'hostview_web_game_message'", "'hostview_to_web_game'", "type: 'game_ready'",
                                 "setTimeout(initGameCommunication, 1000)", "'DOMContentLoaded'"})
            QVERIFY2(bridge.contains(QString::fromUtf8(text)), text);
    }

    // Both texts are HTML-escaped, so markup in the message or the path shows as text and no
    // script tag survives.
    void errorPageEscapesItsTexts()
    {
        const QString page = errorPage("<script>alert(1)</script>", "assets/web_games/a&b/index.html");
        QVERIFY(page.contains("<h2>游戏加载失败</h2>"));
        QVERIFY(page.contains("错误信息: &lt;script&gt;alert(1)&lt;/script&gt;"));
        QVERIFY(page.contains("尝试路径: assets/web_games/a&amp;b/index.html"));
        QVERIFY(!page.contains("<script>"));
    }

    void notFoundPageEscapesItsTexts()
    {
        // notFoundPage returns bytes, which are decoded as UTF-8 for comparison with the non-ASCII
        // text.
        const QString page = QString::fromUtf8(notFoundPage("assets/web_games/<img src=x>", "<b>"));
        QCOMPARE(page, "<h1>404 Not Found</h1><p>资源未找到: assets/web_games/&lt;img src=x&gt;</p><p>错误: &lt;b&gt;</p>");
    }

    void loadingPageShowsItsText()
    {
        const QString page = loadingPage();
        QVERIFY(page.contains("<title>Loading...</title>"));
        QVERIFY(page.contains(R"(<p class="loading-text">正在加载游戏...</p>)"));
        QVERIFY(page.contains("animation: spin 1s linear infinite"));
    }

    // Endings are matched case sensitively and only the last one counts; anything unknown gives
    // application/octet-stream.
    void contentType_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("html") << "a/index.html" << QByteArray("text/html; charset=utf-8");
        QTest::newRow("htm") << "a.htm" << QByteArray("text/html; charset=utf-8");
        QTest::newRow("js") << "a.js" << QByteArray("application/javascript; charset=utf-8");
        QTest::newRow("css") << "a.css" << QByteArray("text/css; charset=utf-8");
        QTest::newRow("json") << "a.json" << QByteArray("application/json; charset=utf-8");
        QTest::newRow("png") << "a.png" << QByteArray("image/png");
        QTest::newRow("jpg") << "a.jpg" << QByteArray("image/jpeg");
        QTest::newRow("jpeg") << "a.jpeg" << QByteArray("image/jpeg");
        QTest::newRow("gif") << "a.gif" << QByteArray("image/gif");
        QTest::newRow("ico") << "a.ico" << QByteArray("image/x-icon");
        QTest::newRow("svg") << "a.svg" << QByteArray("image/svg+xml");
        QTest::newRow("woff") << "a.woff" << QByteArray("font/woff");
        QTest::newRow("woff2") << "a.woff2" << QByteArray("font/woff2");
        QTest::newRow("upper-case png") << "a.PNG" << QByteArray("application/octet-stream");
        QTest::newRow("upper-case html") << "INDEX.HTML" << QByteArray("application/octet-stream");
        QTest::newRow("mp3") << "a.mp3" << QByteArray("application/octet-stream");
        QTest::newRow("no ending") << "a" << QByteArray("application/octet-stream");
        // Only the final ending decides: a .png before .bin does not give image/png.
        QTest::newRow("ending inside the name") << "a.png.bin" << QByteArray("application/octet-stream");
    }

    void contentType()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, type);
        QCOMPARE(getContentType(path), type);
    }
};

QTEST_GUILESS_MAIN(TestPageRewriter)
#include "test_page_rewriter.moc"
