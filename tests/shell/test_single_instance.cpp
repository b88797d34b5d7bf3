// One running copy per settings folder, with real processes: the program itself
// and a copy of its start that counts training time (single_instance_child).
#include "platform/single_instance.h"
#include "support/hang_guard.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(ZEVU_PROGRAM);
const QString kCountingCopy = QStringLiteral(SINGLE_INSTANCE_CHILD);
const QByteArray kHandOver = "zevu already runs with the settings in ";
const QByteArray kAskedToShow = "A second start asked for this window: it is brought to the front";

// The folder of the local servers' sockets, shared by every home as the system's
// temporary folder is: a copy that is killed (most copies here end so) leaves its
// socket there, and this folder goes with the test.
const QTemporaryDir& socketFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

// A home of its own, where the program finds its settings folder.
class Home {
public:
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), socketFolder().path());
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir_.filePath(QStringLiteral("cache")));
        return env;
    }
    QString settingsFolder() const { return dir_.filePath(QStringLiteral("data/Lumtavi/zevu")); }
    QString settingsFile() const { return settingsFolder() + QStringLiteral("/settings.ini"); }
    QString lockFile() const { return platform::SingleInstance::lockFilePathFor(settingsFolder()); }

    // The process the lock file names, 0 while there is none.
    qint64 lockHolder() const
    {
        qint64 pid = 0;
        return QLockFile(lockFile()).getLockInfo(&pid, nullptr, nullptr) ? pid : 0;
    }

    // Every entry of the settings folder with its inode, size and modification
    // time to the nanosecond, the folder's own (an entry made and removed again
    // changes it) and the settings' bytes.
    QStringList folderState() const
    {
        QStringList state;
        const QString folder = settingsFolder();
        QStringList paths{folder};
        for (const QString& name :
             QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            paths << folder + QLatin1Char('/') + name;
        for (const QString& path : paths) {
            struct stat info {};
            if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
                state << path + QStringLiteral(" missing");
                continue;
            }
            state << QStringLiteral("%1 inode %2 size %3 modified %4.%5")
                         .arg(path)
                         .arg(qulonglong(info.st_ino))
                         .arg(qlonglong(info.st_size))
                         .arg(qlonglong(info.st_mtim.tv_sec))
                         .arg(qlonglong(info.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'));
        }
        QFile settings(settingsFile());
        state << (settings.open(QIODevice::ReadOnly) ? QString::fromUtf8(settings.readAll()) : QStringLiteral("none"));
        return state;
    }

private:
    QTemporaryDir dir_;
};

// One start of a program in a home, its console collected as it comes.
class Start : public QObject {
public:
    Start(const QString& program, const Home& home)
    {
        process_.setProcessEnvironment(home.environment());
        process_.setProcessChannelMode(QProcess::MergedChannels);
        connect(&process_, &QProcess::readyRead, this, [this] { output_ += process_.readAll(); });
        process_.start(program, QStringList());
        pid_ = process_.waitForStarted(kittest::kHangGuardMs) ? process_.processId() : 0;
    }
    // A copy still running at the end of a test is killed, as a session's end would.
    ~Start() override
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(kittest::kHangGuardMs);
    }

    qint64 pid() const { return pid_; }
    bool hasEnded() const { return pid_ != 0 && process_.state() == QProcess::NotRunning; }
    bool isRunning() const { return process_.state() == QProcess::Running; }
    bool endedWell() const
    {
        return hasEnded() && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }
    bool printed(const QByteArray& text) const { return output_.contains(text); }
    bool printedLine(const QByteArray& line) const { return output_.split('\n').contains(line); }
    const QByteArray& output() const { return output_; }
    void send(const QByteArray& command) { process_.write(command + '\n'); }
    void kill() { ::kill(pid_t(pid_), SIGKILL); }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }
    int exitCode() const { return process_.exitCode(); }

    // The last "counted <seconds>" of the counting copy, -1 before its first.
    int lastCounted() const
    {
        static const QRegularExpression counted(QStringLiteral("^counted (\\d+)$"),
                                                QRegularExpression::MultilineOption);
        int last = -1;
        for (auto match = counted.globalMatch(QString::fromUtf8(output_)); match.hasNext();)
            last = match.next().captured(1).toInt();
        return last;
    }

    // The one hand-over line names the running copy.
    bool handedOverTo(qint64 runningPid) const
    {
        return output_.count(kHandOver) == 1 && printed("(process " + QByteArray::number(runningPid) + ")");
    }
    bool handedOverTo(const Start& running) const { return handedOverTo(running.pid()); }

private:
    QProcess process_;
    QByteArray output_;
    qint64 pid_ = 0;
};

// The program holds the lock and has settled: its sound service has stored that
// it started, the last write of a start.
bool isUpAndSettled(const Home& home, const Start& program)
{
    QFile settings(home.settingsFile());
    return home.lockHolder() == program.pid() && settings.open(QIODevice::ReadOnly)
           && settings.readAll().contains("initAudioPlayer=false");
}

// Counts the opens of one file, as the kernel reports them: a start that finds
// the lock taken reads who holds it, once every time it looks.
class OpenCounter {
public:
    explicit OpenCounter(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~OpenCounter() { ::close(fd_); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    int count()
    {
        alignas(inotify_event) char events[4096];
        for (ssize_t got; (got = ::read(fd_, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + got;
                 at += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(at)->len)
                ++opens_;
        }
        return opens_;
    }

private:
    int fd_;
    int opens_ = 0;
};

// Plays a running copy that holds the lock of a home's settings folder and
// listens only when told, answering a show request as the program does.
class SlowHolder : public QObject {
public:
    explicit SlowHolder(const Home& home) : lock_(home.lockFile()), home_(home)
    {
        QDir().mkpath(home.settingsFolder());
        lock_.setStaleLockTime(0);
        locked_ = lock_.tryLock();
    }
    bool isLocked() const { return locked_ && lock_.isLocked(); }

    bool listen()
    {
        connect(&server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                    if (socket->canReadLine() && socket->readLine() == "show\n") {
                        ++requests_;
                        socket->write("shown\n");
                    }
                });
            }
        });
        return server_.listen(socketFolder().path() + QLatin1Char('/')
                              + platform::SingleInstance::serverNameFor(home_.settingsFolder()));
    }
    int requests() const { return requests_; }

private:
    QLockFile lock_;
    const Home& home_;
    QLocalServer server_;
    bool locked_ = false;
    int requests_ = 0;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A second start asks the running copy to show itself and ends with status 0,
    // before it touched anything of the settings folder or started anything.
    void secondStartHandsOverAndWritesNothing()
    {
        Home home;
        Start first(kProgram, home);
        QTRY_VERIFY_WITH_TIMEOUT(isUpAndSettled(home, first), kittest::kHangGuardMs);
        const QStringList before = home.folderState();

        Start second(kProgram, home);
        QTRY_VERIFY_WITH_TIMEOUT(second.hasEnded(), kittest::kHangGuardMs);
        QVERIFY2(second.endedWell(), second.output().constData());
        QVERIFY2(second.handedOverTo(first), second.output().constData());
        QVERIFY2(!second.printed("Initializing WebView platform"), second.output().constData());

        QTRY_VERIFY_WITH_TIMEOUT(first.printed(kAskedToShow), kittest::kHangGuardMs);
        QCOMPARE(home.folderState(), before);
        QCOMPARE(home.lockHolder(), first.pid());
        QVERIFY(first.isRunning());
    }

    void twoStartsAtOnceLeaveOneRunning_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("the program") << kProgram;
        QTest::newRow("a copy that counts training time") << kCountingCopy;
    }

    // Exactly one of two starts at the same moment takes the folder; the other
    // reaches it (retrying while it does not listen yet) and ends with status 0.
    void twoStartsAtOnceLeaveOneRunning()
    {
        QFETCH(QString, program);
        Home home;
        auto a = std::make_unique<Start>(program, home);
        auto b = std::make_unique<Start>(program, home);
        QTRY_VERIFY_WITH_TIMEOUT(a->hasEnded() || b->hasEnded(), kittest::kHangGuardMs);
        Start& loser = a->hasEnded() ? *a : *b;
        Start& winner = a->hasEnded() ? *b : *a;
        QVERIFY2(loser.endedWell(), loser.output().constData());
        QVERIFY2(loser.handedOverTo(winner), loser.output().constData());
        QTRY_VERIFY_WITH_TIMEOUT(winner.printed(kAskedToShow), kittest::kHangGuardMs);
        QCOMPARE(home.lockHolder(), winner.pid());
        QVERIFY(winner.isRunning());
        if (program != kCountingCopy)
            return;

        // What is stored is what the one running copy counted, however long it ran.
        QTRY_VERIFY_WITH_TIMEOUT(winner.lastCounted() >= 3, kittest::kHangGuardMs);
        winner.send("quit");
        QTRY_VERIFY_WITH_TIMEOUT(winner.hasEnded(), kittest::kHangGuardMs);
        QVERIFY2(winner.endedWell(), winner.output().constData());
        const int counted = winner.lastCounted();
        QVERIFY(counted >= 3);
        QCOMPARE(QSettings(home.settingsFile(), QSettings::IniFormat).value(QStringLiteral("type3Time")).toInt(),
                 counted);
    }

    // A start that finds the lock taken by a copy that does not listen yet looks
    // again until that copy listens, and hands over then.
    void aStartReachesAHolderThatListensLate()
    {
        Home home;
        SlowHolder holder(home);
        QVERIFY(holder.isLocked());
        OpenCounter lockReads(home.lockFile());

        Start second(kProgram, home);
        // It read who holds the lock, found nobody listening, and read it again.
        QTRY_VERIFY_WITH_TIMEOUT(lockReads.count() >= 2 || second.hasEnded(), kittest::kHangGuardMs);
        QVERIFY2(!second.hasEnded(), second.output().constData());
        QVERIFY(holder.listen());
        QTRY_VERIFY_WITH_TIMEOUT(second.hasEnded(), kittest::kHangGuardMs);
        QVERIFY2(second.endedWell(), second.output().constData());
        QVERIFY2(second.handedOverTo(QCoreApplication::applicationPid()), second.output().constData());
        QCOMPARE(holder.requests(), 1);
    }

    // A live holder that never listens is waited for a bounded while; then the
    // start ends without running, leaving the holder's lock and the folder as
    // they were.
    void aHolderThatNeverListensEndsTheStart()
    {
        Home home;
        SlowHolder holder(home);
        QVERIFY(holder.isLocked());
        const QStringList before = home.folderState();

        Start second(kProgram, home);
        QTRY_VERIFY_WITH_TIMEOUT(second.hasEnded(), kittest::kHangGuardMs);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(second.printed("which does not answer: this start ends"), second.output().constData());
        QVERIFY(holder.isLocked());
        QCOMPARE(home.folderState(), before);
        QCOMPARE(home.lockHolder(), QCoreApplication::applicationPid());
    }

    void aLockWithoutAHolderIsTakenOver_data()
    {
        QTest::addColumn<bool>("namesAnotherCopy");
        // Its writer died between creating the file and writing its process into it.
        QTest::newRow("an empty lock file") << false;
        // Its writer's process number now belongs to a copy of the program for
        // another settings folder.
        QTest::newRow("a lock naming a copy of another folder") << true;
    }

    // A lock file that no live process holds, though nothing in it says so, is
    // taken over once nobody answers in its name; the start then runs as usual.
    void aLockWithoutAHolderIsTakenOver()
    {
        QFETCH(bool, namesAnotherCopy);
        Home elsewhere;
        std::unique_ptr<Start> other;
        QByteArray content;
        if (namesAnotherCopy) {
            other = std::make_unique<Start>(kProgram, elsewhere);
            QTRY_VERIFY_WITH_TIMEOUT(elsewhere.lockHolder() == other->pid(), kittest::kHangGuardMs);
            content = QByteArray::number(other->pid()) + "\nzevu\n\n";
        }
        Home home;
        QVERIFY(QDir().mkpath(home.settingsFolder()));
        QFile left(home.lockFile());
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write(content);
        left.close();

        Start first(kProgram, home);
        QTRY_VERIFY_WITH_TIMEOUT(home.lockHolder() == first.pid() || first.hasEnded(), kittest::kHangGuardMs);
        QVERIFY2(!first.hasEnded(), first.output().constData());
        Start second(kProgram, home);
        QTRY_VERIFY_WITH_TIMEOUT(second.hasEnded(), kittest::kHangGuardMs);
        QVERIFY2(second.endedWell(), second.output().constData());
        QVERIFY2(second.handedOverTo(first), second.output().constData());
        if (other)
            QVERIFY(!other->printed(kAskedToShow));
    }

    // The running copy, asked by a second start, comes back from the task bar and
    // takes the keyboard.
    void secondStartBringsAMinimisedWindowBack()
    {
        Home home;
        Start first(kCountingCopy, home);
        QTRY_VERIFY_WITH_TIMEOUT(first.printedLine("open"), kittest::kHangGuardMs);
        first.send("minimise");
        QTRY_VERIFY_WITH_TIMEOUT(first.printedLine("minimised"), kittest::kHangGuardMs);

        Start second(kCountingCopy, home);
        QTRY_VERIFY_WITH_TIMEOUT(second.hasEnded(), kittest::kHangGuardMs);
        QVERIFY2(second.endedWell(), second.output().constData());
        QTRY_VERIFY_WITH_TIMEOUT(first.printed("in front "), kittest::kHangGuardMs);
        QVERIFY2(first.printedLine("in front normal active"), first.output().constData());
    }

    // A copy killed outright leaves its lock file and its socket behind; the next
    // start takes both over and is the one a third start reaches.
    void aKilledCopysLockDoesNotBlock()
    {
        Home home;
        Start killed(kProgram, home);
        QTRY_VERIFY_WITH_TIMEOUT(isUpAndSettled(home, killed), kittest::kHangGuardMs);
        killed.kill();
        QTRY_VERIFY_WITH_TIMEOUT(killed.hasEnded(), kittest::kHangGuardMs);
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(home.lockFile()));
        QCOMPARE(home.lockHolder(), killed.pid());

        Start next(kProgram, home);
        QTRY_VERIFY_WITH_TIMEOUT(home.lockHolder() == next.pid(), kittest::kHangGuardMs);
        Start third(kProgram, home);
        QTRY_VERIFY_WITH_TIMEOUT(third.hasEnded(), kittest::kHangGuardMs);
        QVERIFY2(third.endedWell(), third.output().constData());
        QVERIFY2(third.handedOverTo(next), third.output().constData());
        QTRY_VERIFY_WITH_TIMEOUT(next.printed(kAskedToShow), kittest::kHangGuardMs);
        QVERIFY(next.isRunning());
    }

    // Two homes, two settings folders: two copies that never meet. The second one
    // up listens last, so a name shared by both would reach it from either home.
    void twoSettingsFoldersRunSideBySide()
    {
        Home one;
        Home two;
        Start inOne(kProgram, one);
        QTRY_VERIFY_WITH_TIMEOUT(isUpAndSettled(one, inOne), kittest::kHangGuardMs);
        Start inTwo(kProgram, two);
        QTRY_VERIFY_WITH_TIMEOUT(isUpAndSettled(two, inTwo), kittest::kHangGuardMs);

        Start againInOne(kProgram, one);
        QTRY_VERIFY_WITH_TIMEOUT(againInOne.hasEnded(), kittest::kHangGuardMs);
        QVERIFY2(againInOne.endedWell(), againInOne.output().constData());
        QVERIFY2(againInOne.handedOverTo(inOne), againInOne.output().constData());
        QTRY_VERIFY_WITH_TIMEOUT(inOne.output().count(kAskedToShow) == 1, kittest::kHangGuardMs);

        Start againInTwo(kProgram, two);
        QTRY_VERIFY_WITH_TIMEOUT(againInTwo.hasEnded(), kittest::kHangGuardMs);
        QVERIFY2(againInTwo.endedWell(), againInTwo.output().constData());
        QVERIFY2(againInTwo.handedOverTo(inTwo), againInTwo.output().constData());
        QTRY_VERIFY_WITH_TIMEOUT(inTwo.output().count(kAskedToShow) == 1, kittest::kHangGuardMs);

        QCOMPARE(inOne.output().count(kAskedToShow), 1);
        QVERIFY(inOne.isRunning());
        QVERIFY(inTwo.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
