/*
 * Tests the persistent settings layer: a GlobalKV over a KeyValueStore on an INI file exposes
 * typed fields whose loads and writes run on the event loop, so the tests call settle() after
 * construction and after writes before looking. Reads before the load give defaults, and setValue
 * shows at once yet reaches the file later, in call order. Wrongly typed, out-of-range or garbled
 * stored values read as defaults, and a damaged or unopenable file neither stops the store nor
 * loses in-memory values. A separate probe process checks that a value set in one run is read in
 * the next.
 */
#include "kv/global_kv.h"
#include "platform/platform.h"
#include "utils/game_time_manager.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <array>

namespace {
// Runs three rounds of pending events; the checks after it assume any queued load or write has
// finished by then.
void settle()
{
    // Loads and writes complete on the event loop.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void writeFile(const QString& path, const QByteArray& content)
{
    // Truncates any earlier content; the QFile destructor closes the file, so the bytes are on
    // disk before the store opens it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}


// Runs the probe program named by KV_PROBE as a fresh process, so its reads come from disk and not
// from this process's memory.
QString runProbe(const QStringList& args)
{
    QProcess probe;
    probe.start(QStringLiteral(KV_PROBE), args);
    // After ten seconds, or on a non-zero exit, it returns a message beginning "probe failed" plus
    // stderr, which fails the caller's comparison.
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        return QStringLiteral("probe failed: %1").arg(QString::fromUtf8(probe.readAllStandardError()));
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}
} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Applied before any test, so the AppDataLocation checked in valueSurvivesARestart is the
    // application's own folder.
    void initTestCase() { platform::applyApplicationIdentity(); }

    void firstRunReadsDefaults()
    {
        QTemporaryDir dir;
        // The temporary directory holds no file yet, so the load finds nothing and every field
        // keeps its default.
        GlobalKV kv(std::make_shared<KeyValueStore>(dir.filePath("settings.ini")));
        settle();
        for (KVInt* counter : {&kv.type1Time, &kv.type2Time, &kv.type3Time, &kv.type6Time, &kv.type7Time,
                               &kv.type8Time})
            QCOMPARE(counter->value(), 0);
        QCOMPARE(kv.lastTrainDay.value(), QString());
        QCOMPARE(kv.soundOpen.value(), true);
        QCOMPARE(kv.bgmOpen.value(), true);
        QCOMPARE(kv.initAudioPlayer.value(), false);
        QCOMPARE(kv.leftVision.value(), -1);
        QCOMPARE(kv.rightVision.value(), -1);
        QVERIFY(kv.rightVision.isLoaded());
    }

    void readBeforeLoadGivesDefaultAndAssignmentIsImmediate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        writeFile(path, "[General]\nleftVision=7\nsoundOpen=false\n");
        GlobalKV kv(std::make_shared<KeyValueStore>(path));
        // The load has not run yet, so the file's 7 and false are not seen.
        QCOMPARE(kv.leftVision.value(), -1);
        QCOMPARE(kv.soundOpen.value(), true);
        settle();
        QCOMPARE(kv.leftVision.value(), 7);
        QCOMPARE(kv.soundOpen.value(), false);

        kv.rightVision.setValue(15);
        QCOMPARE(kv.rightVision.value(), 15); // before the write has run
        settle();
        // A separate QSettings reads the file itself, proving the write reached disk, not only the
        // in-memory value.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("rightVision").toInt(), 15);
    }

    void writesReachTheStoreInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        GlobalKV kv(std::make_shared<KeyValueStore>(path));
        settle();
        // Five writes queued back to back; the file ends at 5 only if they are applied in the
        // order issued.
        for (int i = 1; i <= 5; ++i)
            kv.type2Time.setValue(i);
        settle();
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("type2Time").toInt(), 5);
    }

    void wrongTypedValueKeepsDefault_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text under an integer key") << QByteArray("[General]\nleftVision=abc\n");
        QTest::newRow("number under a boolean key") << QByteArray("[General]\nbgmOpen=3\n");
        QTest::newRow("list under a string key") << QByteArray("[General]\nlastTrainDay=a, b\n");
    }

    // Each row spoils one key, yet all three keys are checked in every row, so the untouched keys
    // show their defaults as well.
    void wrongTypedValueKeepsDefault()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        writeFile(path, content);
        GlobalKV kv(std::make_shared<KeyValueStore>(path));
        settle();
        QCOMPARE(kv.leftVision.value(), -1);
        QCOMPARE(kv.bgmOpen.value(), true);
        QCOMPARE(kv.lastTrainDay.value(), QString());
    }

    // A day holds 86400 seconds; a counter beyond that (or below zero) in the file
    // reads as the default, as text does, for the store and the budget alike.
    void dayCounterOutsideADayReadsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expected");
        // Rows give the key to spoil, its stored text and the value expected back; only a range
        // from 0 to 86400 passes, and a number too big for int fails too.
        QTest::newRow("far beyond a day") << "type1Time" << QByteArray("99999999") << 0;
        QTest::newRow("one past a day") << "type3Time" << QByteArray("86401") << 0;
        QTest::newRow("negative") << "type6Time" << QByteArray("-1") << 0;
        QTest::newRow("beyond int") << "type8Time" << QByteArray("99999999999") << 0;
        QTest::newRow("a whole day") << "type2Time" << QByteArray("86400") << 86400;
        QTest::newRow("at the limit") << "type7Time" << QByteArray("1200") << 1200;
        QTest::newRow("none yet") << "type1Time" << QByteArray("0") << 0;
    }

    void dayCounterOutsideADayReadsDefault()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        const QDate today(2025, 3, 7);
        // The stored day is the very day the budget is given, so init() zeroes nothing and only
        // the stored counters decide what is read.
        writeFile(path, "[General]\nlastTrainDay=2025-3-7\nleftVision=12\n" + key.toLatin1() + "=" + stored + "\n");
        GlobalKV kv(std::make_shared<KeyValueStore>(path));
        settle();
        // The budget's today comes from this lambda, so the result does not depend on the real
        // clock.
        GameTimeManager budget(kv, [today] { return today; });
        budget.init(); // the same day: nothing is zeroed
        const std::array<GameType, 6> types{GameType::type1, GameType::type2, GameType::type3,
                                            GameType::type6, GameType::type7, GameType::type8};
        for (size_t i = 0; i < types.size(); ++i) {
            // The test treats dailyCounters() as listed in the same order as types; the row's key
            // gets its expected value and every other counter 0.
            KVInt* counter = kv.dailyCounters()[i];
            const int want = counter->key() == key ? expected : 0;
            QCOMPARE(counter->value(), want);
            QCOMPARE(budget.getTime(types[i]), want);
            QCOMPARE(budget.canTraining(types[i]), want < kDailyTrainingLimitSeconds);
        }
        // Only the counters are bounded by a day.
        QCOMPARE(kv.leftVision.value(), 12);
    }

    void garbageFileLoadsWhatItCanAndIsRepaired()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        // The explicit size keeps the leading zero byte as part of the content instead of ending
        // the string there.
        QByteArray garbage("\x00\xff\xfe[[[General\n\x01\x02=\x03\nleftVision=12\n=broken\n\x89PNG\r\n\x1a\n"
                           "rightVision=9\ntype1Time==\n",
                           72);
        writeFile(path, garbage);
        {
            // The inner block destroys this store after its write has run, before the file is read
            // back.
            GlobalKV kv(std::make_shared<KeyValueStore>(path));
            settle();
            QCOMPARE(kv.type1Time.value(), 0);
            kv.type2Time.setValue(33);
            settle();
        }
        // The rewritten file is one the store reads back cleanly.
        QSettings reread(path, QSettings::IniFormat);
        QCOMPARE(reread.status(), QSettings::NoError);
        GlobalKV kv(std::make_shared<KeyValueStore>(path));
        settle();
        QCOMPARE(kv.type2Time.value(), 33);
    }

    void unreadableFileDoesNotStopTheProgram()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        // A directory at the file's path cannot be opened as a file; reads give defaults and
        // setValue still updates the value held in memory.
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be
        GlobalKV kv(std::make_shared<KeyValueStore>(path));
        settle();
        QCOMPARE(kv.leftVision.value(), -1);
        kv.leftVision.setValue(11);
        settle();
        QCOMPARE(kv.leftVision.value(), 11);
    }

    void valueSurvivesARestart()
    {
        // Runs against the real application-support file, so it expects no leftVision there yet;
        // get prints -1 for the default and set prints nothing.
        QCOMPARE(runProbe({"get", "leftVision"}), QStringLiteral("-1"));
        QCOMPARE(runProbe({"set", "leftVision", "12"}), QString());
        QCOMPARE(runProbe({"get", "leftVision"}), QStringLiteral("12"));
        // The file lives in the application-support folder.
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                 + QStringLiteral("/settings.ini");
        QVERIFY2(QFile::exists(expected), qPrintable(expected));
    }
};

// A QCoreApplication is enough: nothing here is a widget.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
