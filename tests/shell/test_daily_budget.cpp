/*
 * Tests GameTimeManager's daily training budget, stored through GlobalKV in a settings.ini inside
 * a temporary directory. The fixture gives the manager a clock lambda that reads `today`, so a
 * test moves to another day by changing that field and calling init() again. init() keeps the
 * counters on the same day and zeroes all of them on a new one. Each check of the file through
 * QSettings comes after settle(), which runs the event loop a few times.
 */
#include "kv/global_kv.h"
#include "utils/game_time_manager.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Three passes of the event loop, so that work posted during one pass can still run in the next.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct Fixture {
    QTemporaryDir dir;
    // Members are initialised in declaration order: path needs dir, kv needs path, and manager
    // needs kv and today.
    QString path = dir.filePath("settings.ini");
    GlobalKV kv{std::make_shared<KeyValueStore>(path)};
    QDate today{2025, 3, 7};
    GameTimeManager manager{kv, [this] { return today; }};
    Fixture() { settle(); }
};
} // namespace

class TestDailyBudget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void categoryTitlesAndCovers()
    {
        QCOMPARE(GameType(GameType::type1).title(), QStringLiteral("精细刺激训练"));
        QCOMPARE(GameType(GameType::type4).title(), QStringLiteral("视觉技巧训练"));
        QCOMPARE(GameType(GameType::type6).title(), QStringLiteral("Gabor训练"));
        QCOMPARE(GameType(GameType::type3).cover(), QStringLiteral("assets/cover_sv.webp"));
        QCOMPARE(GameType(GameType::type5).cover(), QStringLiteral("assets/cover_mfbf.webp"));
        QCOMPARE(int(GameType::values().size()), 8);
    }

    void limitIsReachedAt1200()
    {
        Fixture f;
        // The limit is 1200 s: 1199 s still allows training, and 1200 s does not.
        f.manager.setTime(GameType::type1, 1199);
        QVERIFY(f.manager.canTraining(GameType::type1));
        f.manager.setTime(GameType::type1, 1200);
        QVERIFY(!f.manager.canTraining(GameType::type1));
        QCOMPARE(kDailyTrainingLimitSeconds, 1200);
    }

    void binocularCategoriesShareOneCounter()
    {
        Fixture f;
        // type3, type4 and type5 read and write one counter, stored under type3Time, while type2
        // keeps its own.
        f.manager.setTime(GameType::type4, 300);
        QCOMPARE(f.manager.getTime(GameType::type3), 300);
        QCOMPARE(f.manager.getTime(GameType::type5), 300);
        QCOMPARE(f.kv.type3Time.value(), 300);
        QCOMPARE(f.manager.getTime(GameType::type2), 0);
        f.manager.setTime(GameType::type8, 5);
        QCOMPARE(f.kv.type8Time.value(), 5);
        settle();
        QCOMPARE(QSettings(f.path, QSettings::IniFormat).value("type3Time").toInt(), 300);
    }

    void firstRunStartsTheDay()
    {
        Fixture f;
        f.manager.init();
        QCOMPARE(f.kv.lastTrainDay.value(), QStringLiteral("2025-3-7"));
        settle();
        QCOMPARE(QSettings(f.path, QSettings::IniFormat).value("lastTrainDay").toString(),
                 QStringLiteral("2025-3-7"));
    }

    void sameDayKeepsCountersNextDayZeroesThem()
    {
        Fixture f;
        f.manager.init();
        for (GameType type : GameType::values())
            f.manager.setTime(type, 1200);
        f.manager.init();
        QCOMPARE(f.manager.getTime(GameType::type1), 1200);
        QCOMPARE(f.manager.getTime(GameType::type3), 1200);

        // Only a change of day resets the counters; the second init() on the same day left them at
        // 1200, and the next day zeroes every category and stores 2025-3-8.
        f.today = f.today.addDays(1);
        f.manager.init();
        for (GameType type : GameType::values())
            QCOMPARE(f.manager.getTime(type), 0);
        QCOMPARE(f.kv.lastTrainDay.value(), QStringLiteral("2025-3-8"));
    }

    void dayStrings_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("no leading zeros") << QDate(2025, 3, 7) << "2025-3-7";
        QTest::newRow("1 January") << QDate(2026, 1, 1) << "2026-1-1";
        QTest::newRow("11 January") << QDate(2026, 1, 11) << "2026-1-11";
        QTest::newRow("new year's eve") << QDate(2025, 12, 31) << "2025-12-31";
    }

    void dayStrings()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(GameTimeManager::dayString(date), text);
    }

    void changeOfYearIsANewDay()
    {
        Fixture f;
        // 31 December 2025 to 1 January 2026 counts as a new day even though the day number drops.
        f.today = QDate(2025, 12, 31);
        f.manager.init();
        f.manager.setTime(GameType::type7, 600);
        f.today = QDate(2026, 1, 1);
        f.manager.init();
        QCOMPARE(f.manager.getTime(GameType::type7), 0);
    }
};

QTEST_GUILESS_MAIN(TestDailyBudget)
#include "test_daily_budget.moc"
