#include "games/web_game/local_server_start.h"

#include "common/log.h"
#include "games/web_game/local_game_server.h"
#include "games/web_game/server_port_memory.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <vector>

namespace web_game {
namespace {

// Neither the port-80 probe nor the self-test may hold the start forever.
constexpr int kProbeTimeoutMs = 3000;
// Delay between binding and the self-test request.
constexpr int kSelfTestDelayMs = 100;
constexpr int kSelfTestTimeoutMs = 3000;

class ServerStart;

// pending is null whenever no start is running; the QPointer fields also become null on their own
// once the object is deleted, as forgetServer does. bindCount and failBinds serve only the testing
// functions.
struct ServerState {
    QPointer<LocalGameServer> server;
    int port = 0;
    QPointer<ServerStart> pending;
    int bindCount = 0;
    bool failBinds = false;
};

ServerState& state()
{
    // Built on first use and kept for the rest of the process.
    static ServerState instance;
    return instance;
}

struct Waiter {
    // A QPointer, so finish can skip a waiter whose context object has been destroyed.
    QPointer<QObject> context;
    std::function<void(int)> done;
};

// One start of the server: probe, bind, listen, self-test, then every waiter
// learns the port. Lives on the application object until it finishes.
class ServerStart : public QObject {
public:
    explicit ServerStart(QObject* parent) : QObject(parent) {}

    void addWaiter(QObject* context, std::function<void(int)> done)
    {
        waiters_.push_back({context, std::move(done)});
    }

    void run()
    {
        printLine(QStringLiteral("=== 开始启动HTTP服务器 ==="));
        probePort80();
    }

private:
    void probePort80()
    {
        auto* socket = new QTcpSocket(this);
        auto* timeout = new QTimer(this);
        timeout->setSingleShot(true);
        // Whichever of connected, errorOccurred or the timeout fires first disconnects both
        // objects from this, so the other two can no longer reach finish and bindAndListen runs
        // exactly once. The start goes on whether the probe passed or failed.
        auto finish = [this, socket, timeout](const QString& failure) {
            socket->disconnect(this);
            timeout->disconnect(this);
            // Aborting after the disconnects means any signal the abort emits no longer comes back
            // into finish.
            socket->abort();
            socket->deleteLater();
            timeout->deleteLater();
            if (failure.isEmpty())
                printLine(QStringLiteral("✅ 本地网络连接测试通过"));
            else
                printLine(QStringLiteral("⚠️ 本地网络连接测试失败: ") + failure);
            bindAndListen();
        };
        connect(socket, &QTcpSocket::connected, this, [finish] { finish(QString()); });
        connect(socket, &QTcpSocket::errorOccurred, this, [finish, socket] { finish(socket->errorString()); });
        connect(timeout, &QTimer::timeout, this, [finish] { finish(QStringLiteral("连接超时")); });
        timeout->start(kProbeTimeoutMs);
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), 80);
    }

    void bindAndListen()
    {
        printLine(QStringLiteral("正在绑定端口..."));
        // Only the loopback address: the games must never be reachable from the network.
        auto tcp = std::make_unique<QTcpServer>();
        // Last run's port when it is free, so the games keep their origin and
        // with it their saved progress; else one the operating system chooses.
        const int remembered = rememberedServerPort();
        bool bound = false;
        // With failBinds set, neither listen is tried and the logged error names the test.
        if (!state().failBinds) {
            if (remembered > 0)
                bound = tcp->listen(QHostAddress(QHostAddress::LocalHost), quint16(remembered));
            // Falls back to port 0, which lets the operating system pick a free port, when nothing
            // usable was stored (remembered is 0) or the remembered port is taken; e.g. remembered
            // 50000 is busy, so some other free port is used.
            if (!bound)
                bound = tcp->listen(QHostAddress(QHostAddress::LocalHost), 0);
        }
        if (!bound) {
            const QString error = state().failBinds ? QStringLiteral("bind refused for testing") : tcp->errorString();
            printLine(QStringLiteral("❌ HTTP服务器启动失败: ") + error);
            finish(0);
            return;
        }
        ++state().bindCount;
        // Parented to the application object rather than this ServerStart, so the server outlives
        // the start; its file list is scanned at this moment.
        auto* server = new LocalGameServer(ServedFiles::scan(), QCoreApplication::instance());
        const int port = tcp->serverPort();
        server->setPort(port);
        // The store is written only on change: remembered 0 and new port 51234 writes 51234, while
        // reusing 50000 writes nothing.
        if (port != remembered)
            rememberServerPort(port);
        // Set before the self-test, so a startLocalHttpServer call made during the self-test gets
        // the port at once instead of joining the pending start.
        state().server = server;
        state().port = port;
        printLine(QStringLiteral("✅ HTTP服务器绑定成功"));
        printLine(QStringLiteral("分配端口: %1").arg(port));
        printLine(QStringLiteral("服务器实例: LocalGameServer(%1:%2)")
                      .arg(tcp->serverAddress().toString())
                      .arg(port));
        printLine(QStringLiteral("设置请求监听器..."));
        // release gives up the unique_ptr's hold, so the listening QTcpServer is not deleted when
        // this scope ends.
        server->bind(tcp.release());
        printLine(QStringLiteral("✅ 请求监听器设置完成"));
        selfTest(port);
    }

    void selfTest(int port)
    {
        printLine(QStringLiteral("开始服务器自检..."));
        // The timer and the reply handler both use this as context, so neither fires once this
        // ServerStart has been deleted.
        QTimer::singleShot(kSelfTestDelayMs, this, [this, port] {
            auto* client = new QNetworkAccessManager(this);
            QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
            request.setTransferTimeout(kSelfTestTimeoutMs);
            QNetworkReply* reply = client->get(request);
            // A failed self-test is only logged: finish still passes the bound port, so waiters
            // get it either way.
            connect(reply, &QNetworkReply::finished, this, [this, reply, client, port] {
                reply->readAll();
                if (reply->error() == QNetworkReply::NoError)
                    printLine(QStringLiteral("✅ 服务器自检成功"));
                else
                    printLine(QStringLiteral("❌ 服务器自检失败: ") + reply->errorString());
                reply->deleteLater();
                client->deleteLater();
                finish(port);
            });
        });
    }

    void finish(int port)
    {
        if (state().pending == this)
            state().pending = nullptr;
        // pending is cleared above before the callbacks run, so a callback that asks again sees
        // the running server or starts afresh instead of joining this finished start.
        const std::vector<Waiter> waiters = std::move(waiters_);
        for (const Waiter& waiter : waiters) {
            // Runs directly inside this handler, and only while the waiter's context is still
            // alive.
            if (waiter.context)
                waiter.done(port);
        }
        deleteLater();
    }

    std::vector<Waiter> waiters_;
};

} // namespace

void startLocalHttpServer(QObject* context, std::function<void(int port)> done)
{
    ServerState& s = state();
    // Queued on context, so even with a running server done runs later and never inside this call,
    // as it does on the other paths.
    if (s.server && s.port >= 1) {
        printLine(QStringLiteral("HTTP服务器已在端口 %1 运行").arg(s.port));
        QMetaObject::invokeMethod(context, [done = std::move(done), port = s.port] { done(port); },
                                  Qt::QueuedConnection);
        return;
    }
    if (s.pending) {
        s.pending->addWaiter(context, std::move(done));
        return;
    }
    // Parented to the application object; it deletes itself in finish.
    auto* start = new ServerStart(QCoreApplication::instance());
    s.pending = start;
    start->addWaiter(context, std::move(done));
    start->run();
}

LocalGameServer* localServer() { return state().server; }

// Reports 0 once the server object is gone, even if state().port still holds a number.
int localServerPort() { return state().server ? state().port : 0; }

namespace testing {
void setBindFailure(bool fail) { state().failBinds = fail; }
int bindCount() { return state().bindCount; }
void forgetServer()
{
    // Only the running server is dropped; a start that is still pending is left as it is.
    delete state().server;
    state().server = nullptr;
    state().port = 0;
}
} // namespace testing

} // namespace web_game
