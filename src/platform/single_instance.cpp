#include "platform/single_instance.h"

#include "common/log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

constexpr char kShowRequest[] = "show\n";
constexpr char kShownReply[] = "shown\n";

// How long a second start keeps trying to reach the copy that holds the lock.
// That copy listens a moment after it takes the lock and answers once its event
// loop runs, both far sooner than this unless it is stuck.
constexpr int kHandOverPatienceMs = 5000;
// Until the holder listens, a second start looks again: soon at first, then less
// often, the way QLockFile itself waits for a lock.
constexpr int kFirstLookAgainMs = 5;
constexpr int kLongestLookAgainMs = 200;

// A folder reached through a link is the same folder, with the same lock file:
// it must name the same server.
QString resolvedFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString holderName(const QLockFile& lock)
{
    qint64 pid = 0;
    return lock.getLockInfo(&pid, nullptr, nullptr) ? QStringLiteral("process %1").arg(pid)
                                                    : QStringLiteral("a process");
}

} // namespace

SingleInstance::SingleInstance(const QString& settingsFolder, QObject* parent)
    : QObject(parent), folder_(settingsFolder), lock_(lockFilePathFor(settingsFolder))
{
    // A copy holds the lock for hours: only its end makes the lock stale, never its age.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
            answer(socket);
        }
    });
}

// The server closes before the lock goes, so whoever takes the lock next finds no
// server of ours left to answer.
SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFilePathFor(const QString& settingsFolder)
{
    return QDir(settingsFolder).filePath(QStringLiteral("zevu.lock"));
}

QString SingleInstance::serverNameFor(const QString& settingsFolder)
{
    const QByteArray digest =
        QCryptographicHash::hash(resolvedFolder(settingsFolder).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("zevu-") + QString::fromLatin1(digest.left(32));
}

SingleInstance::Claim SingleInstance::claim()
{
    QDir().mkpath(folder_);
    serverName_ = serverNameFor(folder_);
    QDeadlineTimer patience(kHandOverPatienceMs);
    int lookAgainMs = kFirstLookAgainMs;
    bool clearedSilentHolder = false;
    for (;;) {
        // Exactly one of two starts at the same moment creates the lock file; a lock
        // whose process has ended is cleared by tryLock itself.
        if (lock_.tryLock()) {
            listen();
            return Claim::runHere;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            printWarning(QStringLiteral("Cannot create the lock %1: this copy runs without looking for another")
                             .arg(QDir::toNativeSeparators(lock_.fileName())));
            return Claim::runHere;
        }
        // A holder that listens has written its lock file well before.
        switch (askHolderToShow(int(patience.remainingTime()))) {
        case Reply::shown:
            printLine(QStringLiteral("zevu already runs with the settings in %1 (%2): its window is brought to the "
                                     "front, and this start ends")
                          .arg(QDir::toNativeSeparators(folder_), holderName(lock_)));
            return Claim::handedOver;
        case Reply::noAnswer:
            printLine(QStringLiteral("zevu already runs with the settings in %1 (%2): it is asked to bring its "
                                     "window to the front, and this start ends")
                          .arg(QDir::toNativeSeparators(folder_), holderName(lock_)));
            return Claim::handedOver;
        case Reply::unreachable:
            break;
        }
        if (patience.hasExpired()) {
            // A holder that never listens is no copy of ours: its process number went to
            // another program of this name, or it died before it had written the lock.
            // removeStaleLockFile takes the file only when no live process holds it open.
            if (!clearedSilentHolder && lock_.removeStaleLockFile()) {
                clearedSilentHolder = true;
                patience.setRemainingTime(kHandOverPatienceMs);
                continue;
            }
            printWarning(QStringLiteral("The lock %1 is held by %2, which does not answer: this start ends")
                             .arg(QDir::toNativeSeparators(lock_.fileName()), holderName(lock_)));
            return Claim::unanswered;
        }
        // The holder took the lock but does not listen yet (or has just let go of both).
        QThread::msleep(ulong(std::min<qint64>(lookAgainMs, patience.remainingTime())));
        lookAgainMs = std::min(lookAgainMs * 2, kLongestLookAgainMs);
    }
}

void SingleInstance::listen()
{
    // A killed copy leaves its socket behind; the lock, now ours, says that copy is gone.
    QLocalServer::removeServer(serverName_);
    if (!server_.listen(serverName_))
        printWarning(QStringLiteral("Cannot listen for a second start on %1: %2")
                         .arg(serverName_, server_.errorString()));
}

SingleInstance::Reply SingleInstance::askHolderToShow(int timeoutMs)
{
    const QDeadlineTimer deadline(std::max(timeoutMs, 0));
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return Reply::unreachable;
    socket.write(kShowRequest);
    socket.flush();
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            // Still connected: the holder is busy and reads the request when it can.
            // Gone: it was quitting, and its lock goes with it.
            return socket.state() == QLocalSocket::ConnectedState ? Reply::noAnswer : Reply::unreachable;
    }
    return socket.readLine() == kShownReply ? Reply::shown : Reply::unreachable;
}

void SingleInstance::answer(QLocalSocket* socket)
{
    while (socket->canReadLine()) {
        if (socket->readLine() != kShowRequest)
            continue;
        printLine(QStringLiteral("A second start asked for this window: it is brought to the front"));
        Q_EMIT showRequested();
        socket->write(kShownReply);
        socket->flush();
    }
}

void bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace platform
