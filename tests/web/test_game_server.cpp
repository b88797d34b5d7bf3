/*
 * Starts the loopback game server over a temporary bundle and sends raw GET requests to it,
 * checking the status, content type and body of each reply. initTestCase must run first: it writes
 * a games folder with secret files beside and above it, points AssetBundle at the temporary root
 * and stores the port that every later slot uses. Traversal rows expect one uniform 404 page that
 * never carries the secret or the bundle's location. Paths outside the /web_games/ prefix get the
 * 200 status page. Files come back byte for byte, typed by their ending, and start pages come back
 * rewritten. A last slot checks that fifty concurrent connections are all answered.
 */
#include "common/utils/asset_bundle.h"
#include "games/web_game/bridge_scripts.h"
#include "games/web_game/page_rewriter.h"
#include "loopback_server.h"
#include "raw_http.h"
#include "support/hang_guard.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace web_game;

namespace {
// Marker content written to every file outside the games folder; a reply body containing it means
// a request got out.
const QByteArray secret = "TOP SECRET, never served";
// An eight-byte PNG signature followed by 600 filler bytes, so the body comparison covers far more
// than the signature.
const QByteArray pngBytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(600, '\x01');
} // namespace

// Requests to the real loopback server over raw sockets, against a small
// bundle of its own with secret files beside and above the games folder.
class TestGameServer : public QObject {
    Q_OBJECT
private:
    // The bundle root for this run; every file below is written under it.
    QTemporaryDir root_;
    // Set once in initTestCase from startServer; every request slot targets it.
    quint16 port_ = 0;
    // The start page as written, kept so later slots can derive both the raw bytes and the
    // expected rewrite from it.
    QByteArray page_;

    // Writes bytes under the temporary root, creating the parent folders first. A failing QVERIFY
    // here only returns from this helper, so a missing file shows up later as a failed request.
    void write(const QString& path, const QByteArray& bytes)
    {
        const QString full = root_.filePath(path);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        // The page carries the game build's viewport tag, which the rewrite replaces, and a
        // non-ASCII title, so a rewritten reply also shows whether UTF-8 survives the round trip.
        page_ = QByteArray("<html><head>") + kGameBuildViewportTag + "<title>游戏</title></head><body></body></html>";
        write("assets/web_games/game/index.html", page_);
        // notindex.html and INDEX.HTML test how the start-page match treats a longer name and
        // upper case; other.html is an html page that is not a start page.
        write("assets/web_games/game/notindex.html", page_);
        write("assets/web_games/game/INDEX.HTML", page_);
        write("assets/web_games/game/other.html", page_);
        // A lone 0xE9 byte is not valid UTF-8; this page, though named index.html, is expected
        // back exactly as read.
        write("assets/web_games/game/latin1/index.html", "<html><head><title>caf\xe9</title></head></html>");
        write("assets/web_games/game/pic.png", pngBytes);
        // The same bytes under an upper-case ending, to show that the type lookup is case
        // sensitive.
        write("assets/web_games/game/pic.PNG", pngBytes);
        write("assets/web_games/game/sound.mp3", "ID3\x03 sound");
        write("assets/web_games/game/data.json", R"({"level":1})");
        write("assets/web_games/game/game.js", "console.log(1);");
        write("assets/web_games/game/font.woff2", "wOF2");
        // 70000 filler bytes; the binary row and the parallel test compare against this exact
        // size.
        write("assets/web_games/game/noise.bin", QByteArray(70000, '\x7f'));
        // A name with a blank, requested as a%20b.json, so the server has to decode percent
        // escapes before the lookup.
        write("assets/web_games/game/a b.json", "{}");
        // Three copies of the secret: one beside web_games in assets, one at the bundle root, and
        // one in a folder whose name merely begins with web_games.
        write("assets/secret.txt", secret);
        write("secret.txt", secret);
        write("assets/web_games_secret/x.txt", secret);
        // Set before the server starts, so that every request reads from this root.
        AssetBundle::setRootForTesting(root_.path());

        // A non-positive result fails the whole test case, and no slot runs against a dead port.
        const int port = startServer();
        QVERIFY(port > 0);
        port_ = quint16(port);
    }

    // Each row is a target that must not reach any file outside assets/web_games. The rows cover
    // plain, escaped, double-escaped, NUL-carrying and absolute forms, as well as folders and
    // missing files.
    void traversalNeverLeavesTheGamesFolder_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("dot segments") << QByteArray("/web_games/../../secret.txt");
        QTest::newRow("dot segments to assets") << QByteArray("/web_games/../secret.txt");
        QTest::newRow("inner dot segments") << QByteArray("/web_games/game/../../secret.txt");
        // Escaped dots only become .. after percent decoding, so the containment check has to look
        // at the decoded path.
        QTest::newRow("escaped dots") << QByteArray("/web_games/%2e%2e/%2e%2e/secret.txt");
        QTest::newRow("upper-case escaped dots") << QByteArray("/web_games/%2E%2E/secret.txt");
        QTest::newRow("escaped slash") << QByteArray("/web_games/..%2f..%2fsecret.txt");
        QTest::newRow("escaped backslash") << QByteArray("/web_games/..%5c..%5csecret.txt");
        // %252e decodes once to %2e, and a second decoding would turn it into a dot; this row
        // catches decoding twice.
        QTest::newRow("double escaped") << QByteArray("/web_games/%252e%252e/%252e%252e/secret.txt");
        // The empty segment after the prefix leaves /etc/passwd, which a path join could treat as
        // absolute.
        QTest::newRow("absolute after prefix") << QByteArray("/web_games//etc/passwd");
        QTest::newRow("escaped absolute") << QByteArray("/web_games/%2fetc%2fpasswd");
        // The bundle root's own absolute path after the prefix. Because this target contains the
        // root, the location check at the end of the test is skipped for it.
        QTest::newRow("bundle root absolute") << ("/web_games/" + QFile::encodeName(root_.filePath("secret.txt")));
        // The NUL sits before a png ending; the whole decoded name has to miss, not just the part
        // before the NUL.
        QTest::newRow("NUL") << QByteArray("/web_games/game/data.json%00.png");
        QTest::newRow("NUL and dots") << QByteArray("/web_games/%00/../../secret.txt");
        // Climbs out of the folder and back into a sibling whose name only begins with web_games.
        QTest::newRow("prefix look-alike") << QByteArray("/web_games/../web_games_secret/x.txt");
        // Folders are not served, with or without a trailing slash.
        QTest::newRow("folder") << QByteArray("/web_games/game");
        QTest::newRow("folder slash") << QByteArray("/web_games/game/");
        // A plain missing file gets the same 404 as an escape attempt, so the two look alike from
        // outside.
        QTest::newRow("missing") << QByteArray("/web_games/game/none.png");
    }

    void traversalNeverLeavesTheGamesFolder()
    {
        QFETCH(QByteArray, target);
        const RawReply reply = rawGet(port_, target);
        QCOMPARE(reply.status, 404);
        QCOMPARE(reply.contentType, QByteArray("text/html; charset=utf-8"));
        QVERIFY(reply.body.startsWith("<h1>404 Not Found</h1>"));
        QVERIFY(!reply.body.contains(secret));
        // The page names what was asked for, never where the bundle lies.
        if (!target.contains(QFile::encodeName(root_.path())))
            QVERIFY2(!reply.body.contains(QFile::encodeName(root_.path())), reply.body.constData());
    }

    // Targets outside the exact /web_games/ prefix: the root, another file, the prefix without its
    // slash, a look-alike, upper case, and the prefix appearing only inside the query.
    void otherPathsGetTheStatusPage_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("root") << QByteArray("/");
        QTest::newRow("other") << QByteArray("/secret.txt");
        QTest::newRow("prefix without slash") << QByteArray("/web_games");
        QTest::newRow("look-alike prefix") << QByteArray("/web_games_secret/x.txt");
        QTest::newRow("upper-case prefix") << QByteArray("/WEB_GAMES/game/index.html");
        // The path is just /, and the games path sits only in the query.
        QTest::newRow("query only") << QByteArray("/?/web_games/game/index.html");
    }

    void otherPathsGetTheStatusPage()
    {
        QFETCH(QByteArray, target);
        const RawReply reply = rawGet(port_, target);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.contentType, QByteArray("text/html; charset=utf-8"));
        // The status page embeds the port, so the expected text is rebuilt from port_.
        QCOMPARE(QString::fromUtf8(reply.body),
                 QString("<h1>本地游戏服务器</h1><p>服务器运行正常，端口: %1</p>").arg(port_));
    }

    // Each row pairs a target with its expected Content-Type and exact body. The type comes only
    // from the file's ending, matched case sensitively; unknown endings get octets.
    void filesAreServedByTheirEnding_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray octets = "application/octet-stream";
        QTest::newRow("png") << QByteArray("/web_games/game/pic.png") << QByteArray("image/png") << pngBytes;
        // An upper-case PNG falls back to application/octet-stream, and so does mp3, which has no
        // entry of its own.
        QTest::newRow("upper-case png") << QByteArray("/web_games/game/pic.PNG") << octets << pngBytes;
        QTest::newRow("mp3") << QByteArray("/web_games/game/sound.mp3") << octets << QByteArray("ID3\x03 sound");
        QTest::newRow("json") << QByteArray("/web_games/game/data.json")
                              << QByteArray("application/json; charset=utf-8") << QByteArray(R"({"level":1})");
        QTest::newRow("js") << QByteArray("/web_games/game/game.js")
                            << QByteArray("application/javascript; charset=utf-8") << QByteArray("console.log(1);");
        QTest::newRow("woff2") << QByteArray("/web_games/game/font.woff2") << QByteArray("font/woff2")
                               << QByteArray("wOF2");
        QTest::newRow("binary") << QByteArray("/web_games/game/noise.bin") << octets << QByteArray(70000, '\x7f');
        // INDEX.HTML is neither rewritten nor typed as html, because both the start-page match and
        // the type lookup are case sensitive.
        QTest::newRow("upper-case start page as read") << QByteArray("/web_games/game/INDEX.HTML") << octets << page_;
        // other.html gets the html type but keeps its bytes unchanged; it is not a start page.
        QTest::newRow("other page as read") << QByteArray("/web_games/game/other.html")
                                            << QByteArray("text/html; charset=utf-8") << page_;
        QTest::newRow("escaped name") << QByteArray("/web_games/game/a%20b.json")
                                      << QByteArray("application/json; charset=utf-8") << QByteArray("{}");
        // The query, even one holding dot segments, is dropped before the lookup.
        QTest::newRow("query ignored") << QByteArray("/web_games/game/pic.png?v=2&x=../../secret.txt")
                                       << QByteArray("image/png") << pngBytes;
        QTest::newRow("invalid UTF-8 page as read")
            << QByteArray("/web_games/game/latin1/index.html") << QByteArray("text/html; charset=utf-8")
            << QByteArray("<html><head><title>caf\xe9</title></head></html>");
    }

    void filesAreServedByTheirEnding()
    {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, bytes);
        const RawReply reply = rawGet(port_, target);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.contentType, type);
        QCOMPARE(reply.body, bytes);
    }

    // Every row ends in index.html once its query is dropped and its escapes are decoded (%69 is
    // i), and each is expected back rewritten.
    void startPagesAreRewritten_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("start page") << QByteArray("/web_games/game/index.html");
        QTest::newRow("with query") << QByteArray("/web_games/game/index.html?from=catalogue");
        // notindex.html is rewritten too, so the match is on the ending of the name, not on the
        // whole name.
        QTest::newRow("name ending in index.html") << QByteArray("/web_games/game/notindex.html");
        QTest::newRow("escaped letters") << QByteArray("/web_games/game/%69ndex.html");
    }

    void startPagesAreRewritten()
    {
        QFETCH(QByteArray, target);
        const RawReply reply = rawGet(port_, target);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.contentType, QByteArray("text/html; charset=utf-8"));
        // The reply must equal the two rewrite steps applied here, in this order, to the page as
        // written.
        const QString expected = injectHostviewInterface(optimizeHtmlForWindows(QString::fromUtf8(page_)));
        QCOMPARE(QString::fromUtf8(reply.body), expected);
    }

    // Opens fifty connections before the event loop runs, alternating the rewritten start page
    // with the large binary file, then waits for all of them together.
    void fiftyParallelRequestsAreAllAnswered()
    {
        std::vector<std::unique_ptr<RawHttpRequest>> requests;
        for (int i = 0; i < 50; ++i) {
            // Odd indices fetch the 70000-byte file and even ones fetch the start page.
            const QByteArray target = i % 2 ? "/web_games/game/noise.bin" : "/web_games/game/index.html";
            requests.push_back(std::make_unique<RawHttpRequest>(port_, target));
        }
        // Spins the event loop until all fifty requests report finished, or until the hang guard
        // runs out.
        QVERIFY(QTest::qWaitFor(
            [&] { return std::all_of(requests.begin(), requests.end(), [](auto& r) { return r->finished(); }); },
            kittest::kHangGuardMs));
        for (int i = 0; i < 50; ++i) {
            // Each request must return 200 with the body its target implies: the full size for the
            // binary file, the bridge script for the page.
            QCOMPARE(requests[i]->status(), 200);
            if (i % 2)
                QCOMPARE(requests[i]->body().size(), 70000);
            else
                QVERIFY(requests[i]->body().contains("window.HostviewInterface"));
        }
    }
};

// Runs with a core application only; no widgets are needed, only the event loop.
QTEST_GUILESS_MAIN(TestGameServer)
#include "test_game_server.moc"
