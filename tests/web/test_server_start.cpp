/*
 * Drives startLocalHttpServer, which answers each caller through a callback tied to a context
 * object. The slots must run in this order in one process: a forced bind failure, then the real
 * start, then reuse of the running server, then a check of where it listens. testing::bindCount
 * stays 0 after the failed start and 1 after the real one.
 */
#include "games/web_game/local_game_server.h"
#include "games/web_game/local_server_start.h"
#include "raw_http.h"
#include "support/hang_guard.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QtTest>

using namespace web_game;

namespace {
// -1 until the start answered.
struct PortProbe {
    // The callback's context; the tests show that the answer is dropped if the context is deleted
    // before the start finishes.
    QObject context;
    int port = -1;
    void start()
    {
        startLocalHttpServer(&context, [this](int p) { port = p; });
    }
};

// True when a TCP connection to the address and port is made within two seconds.
bool connects(const QHostAddress& address, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    return socket.waitForConnected(2000);
}
} // namespace

// The process-wide start, in the order a run meets it: the functions depend
// on running in this order in one process.
class TestServerStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failedStartAnswersEveryWaiterAndKeepsNothing()
    {
        // Forces the bind to fail. Both waiters must still get an answer of 0 and nothing is kept,
        // so the next slot starts from scratch; the flag is reset at the end.
        testing::setBindFailure(true);
        PortProbe first, second;
        first.start();
        second.start();
        // Waits until both callbacks have run, whatever value they got.
        QTRY_VERIFY_WITH_TIMEOUT(first.port >= 0 && second.port >= 0, kittest::kHangGuardMs);
        QCOMPARE(first.port, 0);
        QCOMPARE(second.port, 0);
        QCOMPARE(localServer(), nullptr);
        QCOMPARE(localServerPort(), 0);
        QCOMPARE(testing::bindCount(), 0);
        testing::setBindFailure(false);
    }

    void secondStartDuringTheFirstSharesIt()
    {
        PortProbe first, second;
        bool goneRan = false;
        auto gone = std::make_unique<QObject>();
        first.start();
        second.start();
        // A third waiter whose context is deleted before the answer arrives; its callback must
        // never run.
        startLocalHttpServer(gone.get(), [&](int) { goneRan = true; });
        gone.reset();  // its screen closed during the start
        QCOMPARE(first.port, -1);  // the start is asynchronous
        QTRY_VERIFY_WITH_TIMEOUT(first.port >= 0 && second.port >= 0, kittest::kHangGuardMs);
        QVERIFY(!goneRan);
        QVERIFY(first.port > 0);
        QCOMPARE(second.port, first.port);
        QCOMPARE(localServerPort(), first.port);
        // Three starts made during one pending start share a single bind.
        QCOMPARE(testing::bindCount(), 1);
    }

    void laterStartsReuseTheServer()
    {
        const int port = localServerPort();
        PortProbe later;
        later.start();
        QCOMPARE(later.port, -1);  // answered from the event queue, not inside the call
        QTRY_COMPARE_WITH_TIMEOUT(later.port, port, kittest::kHangGuardMs);
        QCOMPARE(testing::bindCount(), 1);

        bool ran = false;
        auto context = std::make_unique<QObject>();
        startLocalHttpServer(context.get(), [&](int) { ran = true; });
        context.reset();
        // Gives queued answers time to arrive; the callback of the deleted context must still not
        // run.
        QTest::qWait(50);
        QVERIFY(!ran);
    }

    void listensOnTheLoopbackAddressOnly()
    {
        const quint16 port = quint16(localServerPort());
        const QList<QTcpServer*> servers = localServer()->servers();
        // There is exactly one listening socket, and it is on 127.0.0.1.
        QCOMPARE(servers.size(), 1);
        QCOMPARE(servers.first()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
        QVERIFY(connects(QHostAddress(QHostAddress::LocalHost), port));
        // A server bound to every address would also answer these.
        QVERIFY(!connects(QHostAddress("127.0.0.2"), port));
        QVERIFY(!connects(QHostAddress(QHostAddress::LocalHostIPv6), port));
        // Every non-loopback IPv4 address of this machine must refuse the port.
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
                QVERIFY2(!connects(address, port), qPrintable(address.toString()));
        }
    }
};

QTEST_GUILESS_MAIN(TestServerStart)
#include "test_server_start.moc"
