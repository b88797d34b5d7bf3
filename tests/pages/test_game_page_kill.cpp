#include "kv/global_kv.h"
#include "platform/platform.h"
#include "support/hang_guard.h"
#include "utils/game_time_manager.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {
QString readStoredSeconds()
{
    QProcess reader;
    reader.start(QStringLiteral(GAME_PAGE_CHILD), {QStringLiteral("read")});
    if (!reader.waitForFinished(kittest::kHangGuardMs))
        return QStringLiteral("reader hung");
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}
} // namespace

class TestGamePageKill : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { platform::applyApplicationIdentity(); }

    // The clock stores every second, so a program killed while a page is open
    // loses at most the second it was in.
    void aKilledProgramLosesAtMostTheLastSecond()
    {
        GlobalKV& kv = GlobalKV::instance();
        QTRY_VERIFY_WITH_TIMEOUT(kv.type3Time.isLoaded() && kv.lastTrainDay.isLoaded(), kittest::kHangGuardMs);
        kv.lastTrainDay.setValue(GameTimeManager::dayString(QDate::currentDate()));
        kv.type3Time.setValue(100);
        QTest::qWait(0); // the writes run on the event loop
        QCOMPARE(readStoredSeconds(), QStringLiteral("100"));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(GAME_PAGE_CHILD), {QStringLiteral("open")});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(kittest::kHangGuardMs), "the page did not open");
        QCOMPARE(QString::fromUtf8(child.readLine()).trimmed(), QStringLiteral("open"));

        // Killed right after its third counted second, however long the machine took to count them.
        int counted = 100;
        while (counted < 103) {
            if (!child.canReadLine())
                QVERIFY2(child.waitForReadyRead(kittest::kHangGuardMs), "the clock stopped counting");
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("counted ")))
                counted = line.mid(8).toInt();
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(kittest::kHangGuardMs));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // The second it was in when it died may be lost (or one more counted before the kill landed), no more.
        bool ok = false;
        const int stored = readStoredSeconds().toInt(&ok);
        QVERIFY(ok);
        QVERIFY2(stored >= counted - 1 && stored <= counted + 1,
                 qPrintable(QStringLiteral("%1 s stored, %2 s counted").arg(stored).arg(counted)));
    }
};

QTEST_MAIN(TestGamePageKill)
#include "test_game_page_kill.moc"
