/*
 * Tests that startServer stores the port it bound in the key-value store and reuses that port on
 * the next start when it is free. The slots run in declared order in one process and depend on it:
 * the first expects an empty store, and later ones call testing::forgetServer before starting
 * again. A stored value that is not a usable port reads back as 0.
 */
#include "games/web_game/local_server_start.h"
#include "games/web_game/server_port_memory.h"
#include "kv/key_value.h"
#include "loopback_server.h"

#include <QTcpServer>
#include <QtTest>

using namespace web_game;

namespace {

// A port that was free a moment ago.
int freePort()
{
    // Listening on port 0 lets the system choose a free port; the probe closes it again when it
    // goes out of scope on return.
    QTcpServer probe;
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.serverPort();
}

} // namespace

// The game server comes back on last run's port, so the games keep their
// origin and their local storage; a busy port gives way to a new one.
class TestServerPortMemory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstRunRemembersTheChosenPort()
    {
        // The store must be empty at the start of the run, or this check fails.
        QCOMPARE(rememberedServerPort(), 0);
        const int port = startServer();
        QVERIFY(port > 0);
        QCOMPARE(rememberedServerPort(), port);
        QCOMPARE(KeyValueStore::shared()->read(kServerPortKey).toInt(), port);
    }

    void nextRunGetsTheRememberedPortWhenFree()
    {
        testing::forgetServer();
        const int remembered = freePort();
        rememberServerPort(remembered);
        QCOMPARE(startServer(), remembered);
    }

    void aBusyRememberedPortGivesWayAndTheNewOneIsKept()
    {
        testing::forgetServer();
        // other holds the remembered port for the whole slot, so the start must choose another
        // port and store that one instead.
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress(QHostAddress::LocalHost), 0));
        rememberServerPort(other.serverPort());
        const int port = startServer();
        QVERIFY(port > 0);
        QVERIFY(port != other.serverPort());
        QCOMPARE(rememberedServerPort(), port);
    }

    void storedNonsenseIsIgnored_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("text") << QVariant("port");
        // 80 is below 1024, 70000 is above 65535 and -5 is negative; like text, each must read
        // back as 0.
        QTest::newRow("privileged") << QVariant(80);
        QTest::newRow("too big") << QVariant(70000);
        QTest::newRow("negative") << QVariant(-5);
    }

    void storedNonsenseIsIgnored()
    {
        QFETCH(QVariant, stored);
        KeyValueStore::shared()->write(kServerPortKey, stored);
        QCOMPARE(rememberedServerPort(), 0);
    }
};

QTEST_GUILESS_MAIN(TestServerPortMemory)
#include "test_server_port_memory.moc"
