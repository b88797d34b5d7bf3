/*
 * Checks each of the twenty catalogue entries first in the built bundle and then as served by the
 * real loopback server. everyEntryHasItsPage reads the page and its sibling files through
 * AssetBundle and checks the markers that the rewrite and the game scripts need.
 * everyEntryIsServedRewritten requests the page and the same siblings and checks their status and
 * type. Both slots use the rows from addCatalogueRows.
 */
#include "common/utils/asset_bundle.h"
#include "loopback_server.h"
#include "games/web_game/page_rewriter.h"
#include "raw_http.h"
#include "stand_in_games.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QtTest>

#include <cmath>

using namespace web_game;

// The generated stand-in games, read from the built bundle and served by the
// real loopback server.
class TestStandInGames : public QObject {
    Q_OBJECT
private:
    // Set in initTestCase; only the serving slot uses it.
    quint16 port_ = 0;

private Q_SLOTS:
    void initTestCase()
    {
        const int port = startServer();
        QVERIFY(port > 0);
        port_ = quint16(port);
    }

    void everyEntryHasItsPage_data()
    {
        addCatalogueRows();
    }

    void everyEntryHasItsPage()
    {
        QFETCH(int, entry);
        QFETCH(QString, gamePath);
        const auto page = AssetBundle::text("assets/web_games/" + gamePath);
        QVERIFY(page.has_value());
        // The tag the rewrite replaces, and the element ids its scripts address.
        QCOMPARE(page->count(QString::fromUtf8(kGameBuildViewportTag)), 1);
        // The three elements must appear in this order: GameDiv, then the container, then
        // GameCanvas. A missing element gives -1 and fails the check.
        const qsizetype div = page->indexOf(R"(<div id="GameDiv">)");
        const qsizetype container = page->indexOf(R"(<div id="Cocos3dGameContainer">)");
        const qsizetype canvas = page->indexOf(R"(<canvas id="GameCanvas")");
        QVERIFY(div >= 0 && div < container && container < canvas);
        // Only W1 to W7 carry the animation canvas; all the others must lack it.
        QCOMPARE(page->contains(R"(<canvas id="animationCanvas")"), hasAnimationCanvas(entry));
        // The page names its own entry, for example "number":"W3" for entry 3.
        QVERIFY(page->contains(QString("\"number\":\"W%1\"").arg(entry)));
        QCOMPARE(page->count("</head>"), 1);
        QCOMPARE(page->count("</body>"), 1);

        // The folder is the page path minus index.html, so it ends in web-mobile/ for most entries
        // and is the entry folder itself for the two without web-mobile.
        const QString folder = "assets/web_games/" + gamePath.chopped(QString("index.html").size());
        QVERIFY(AssetBundle::exists(folder + "game.js"));
        QVERIFY(AssetBundle::exists(folder + "style.css"));
        const auto levels = AssetBundle::bytes(folder + "data/levels.json");
        // The levels file must parse as a JSON array of exactly five elements.
        QVERIFY(levels && QJsonDocument::fromJson(*levels).array().size() == 5);
        const auto badge = AssetBundle::image(folder + "images/badge.png");
        QVERIFY2(!badge.image.isNull(), qPrintable(badge.error));
        const auto sound = AssetBundle::bytes(folder + "sounds/level.mp3");
        // The sound must exist and start with the two bytes given here.
        QVERIFY(sound && sound->startsWith("\xff\xfb"));
        const auto noise = AssetBundle::bytes(folder + "data/noise.bin");
        QVERIFY(noise);
        // The noise file must hold a square number of bytes: side is the rounded square root, so
        // 4096 bytes give a side of 64, and 64 times 64 must equal the size.
        const int side = int(std::lround(std::sqrt(double(noise->size()))));
        QCOMPARE(side * side, noise->size());
    }

    void everyEntryIsServedRewritten_data() { everyEntryHasItsPage_data(); }

    void everyEntryIsServedRewritten()
    {
        QFETCH(QString, gamePath);
        const QByteArray base = "/web_games/" + gamePath.toUtf8();
        const RawReply page = rawGet(port_, base);
        QCOMPARE(page.status, 200);
        QCOMPARE(page.contentType, QByteArray("text/html; charset=utf-8"));
        // When served, the host tag has replaced the build tag and the bridge is present.
        QVERIFY(page.body.contains(kHostViewportTag));
        QVERIFY(!page.body.contains(kGameBuildViewportTag));
        QVERIFY(page.body.contains("window.HostviewInterface"));

        // Strips index.html from the request target, leaving the folder where the siblings are
        // requested.
        const QByteArray folder = base.chopped(int(qstrlen("index.html")));
        // mp3 and bin have no entry of their own and fall back to application/octet-stream.
        const struct { const char* file; const char* type; } siblings[] = {
            {"game.js", "application/javascript; charset=utf-8"},
            {"style.css", "text/css; charset=utf-8"},
            {"data/levels.json", "application/json; charset=utf-8"},
            {"images/badge.png", "image/png"},
            {"sounds/level.mp3", "application/octet-stream"},
            {"data/noise.bin", "application/octet-stream"},
        };
        for (const auto& sibling : siblings) {
            const RawReply reply = rawGet(port_, folder + sibling.file);
            QCOMPARE(reply.status, 200);
            QCOMPARE(reply.contentType, QByteArray(sibling.type));
        }
    }
};

QTEST_GUILESS_MAIN(TestStandInGames)
#include "test_stand_in_games.moc"
