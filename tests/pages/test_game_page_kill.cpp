#include "kv/global_kv.h"
#include "platform/platform.h"
#include "utils/game_time_manager.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {
QString readStoredSeconds()
{
    QProcess reader;
    reader.start(QStringLiteral(GAME_PAGE_CHILD), {QStringLiteral("read")});
    if (!reader.waitForFinished(10000))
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
        QTRY_VERIFY(kv.type3Time.isLoaded() && kv.lastTrainDay.isLoaded());
        kv.lastTrainDay.setValue(GameTimeManager::dayString(QDate::currentDate()));
        kv.type3Time.setValue(100);
        QTest::qWait(0); // the writes run on the event loop
        QCOMPARE(readStoredSeconds(), QStringLiteral("100"));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(GAME_PAGE_CHILD), {QStringLiteral("open")});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(20000), "the page did not open");
        QElapsedTimer open;
        open.start();
        QCOMPARE(QString::fromUtf8(child.readLine()).trimmed(), QStringLiteral("open"));

        QTest::qWait(3500);
        const double openSeconds = open.elapsed() / 1000.0;
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        bool ok = false;
        const int trained = readStoredSeconds().toInt(&ok) - 100;
        QVERIFY(ok);
        QVERIFY2(trained >= int(openSeconds) - 1 && trained <= int(openSeconds) + 1,
                 qPrintable(QStringLiteral("%1 s stored after %2 s open").arg(trained).arg(openSeconds)));
    }
};

QTEST_MAIN(TestGamePageKill)
#include "test_game_page_kill.moc"
