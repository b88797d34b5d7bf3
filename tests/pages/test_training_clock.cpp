#define QTEST_QPA_MOUSE_HANDLING

#include "common/extensions/int_ext.h"
#include "kv/key_value.h"
#include "pages/game_lists.h"
#include "pages/exit_confirm_card.h"
#include "pages_fixture.h"
#include "support/hang_guard.h"

#include <QtTest>

using namespace pagestest;

namespace {
struct OpenGame : Catalogue {
    GamePage* game = nullptr;
    OpenGame(const QString& name, GameType type)
    {
        tapCard(name, type);
        // A programme longer than the time left asks first.
        if (dialogOnTop() && findButton(navigator.top(), QStringLiteral("继续训练")))
            tapButton(QStringLiteral("继续训练"));
        game = waitForGamePage();
    }
    GameTimeWidget* clock() const { return game->timeWidget(); }
};

// What a later run of the program would read.
int storedSeconds(const QString& key)
{
    settleEvents();
    return KeyValueStore(KeyValueStore::defaultFilePath()).read(key).toInt();
}
} // namespace

class TestTrainingClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadSettings(); }
    void init()
    {
        freshDay();
        GameTimeWidget::setTickIntervalForTesting(kManualTicks);
    }

    void theClockGoesOnFromTheBudgetAndStoresEverySecond()
    {
        GlobalKV::instance().type3Time.setValue(100);
        OpenGame f(QStringLiteral("随机点交替闪烁"), GameType::type4);
        QVERIFY(f.game);
        QCOMPARE(f.clock()->timeText(), QStringLiteral("01:40"));
        for (int second = 101; second <= 103; ++second) {
            f.clock()->tick();
            QCOMPARE(f.clock()->timeText(), IntExt::toMMSSString(second));
            QCOMPARE(storedSeconds(QStringLiteral("type3Time")), second);
        }
        // Fusion counts into the budget that simultaneous perception and stereopsis share.
        QCOMPARE(GameTimeManager::instance().getTime(GameType::type3), 103);
        QCOMPARE(GameTimeManager::instance().getTime(GameType::type5), 103);
        QCOMPARE(storedSeconds(QStringLiteral("type1Time")), 0);
    }

    void aClosedPageCountsNoMore()
    {
        OpenGame f(QStringLiteral("找相同E"), GameType::type7);
        QVERIFY(f.game);
        f.clock()->tick();
        f.navigator.closeTopRoute();
        // The page waits for its deletion; a tick due before then changes nothing.
        f.clock()->tick();
        QCOMPARE(f.clock()->seconds(), 1);
        QVERIFY(!f.clock()->isTicking());
        QCOMPARE(storedSeconds(QStringLiteral("type7Time")), 1);
    }

    void theTimerStartsAfterTheFirstFrameAndTicksOnItsOwn()
    {
        GameTimeWidget::setTickIntervalForTesting(20);
        OpenGame f(QStringLiteral("Gabor图形认知"), GameType::type6);
        QVERIFY(f.game);
        QTRY_VERIFY_WITH_TIMEOUT(f.clock()->isTicking(), kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(f.clock()->seconds() >= 3, kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(GlobalKV::instance().type6Time.value() >= 3, kittest::kHangGuardMs);
        f.navigator.closeTopRoute();
        QCOMPARE(f.header("Gabor训练"), QStringLiteral("Gabor训练（")
                                           + IntExt::toMMSSString(GlobalKV::instance().type6Time.value())
                                           + QStringLiteral("/20:00）"));
    }

    void theLimitClosesThePageAndTellsThePatient()
    {
        GlobalKV::instance().type3Time.setValue(1190);
        // A game that opens without a dialog of its own: the limit closes the page itself.
        OpenGame f(QStringLiteral("滑雪"), GameType::type3);
        QVERIFY(f.game);
        QVERIFY(musicPlaying());
        for (int i = 0; i < 9; ++i)
            f.clock()->tick();
        QCOMPARE(f.navigator.topPage(), f.game);
        QCOMPARE(f.clock()->timeText(), QStringLiteral("19:59"));

        f.clock()->tick();
        QCOMPARE(f.navigator.topPage(), f.page);
        QCOMPARE(f.dialogTexts(), (QStringList{QStringLiteral("温馨提示"),
                                               QStringLiteral("今日训练时长已达上限，请更换其他科目或明天再来")}));
        QVERIFY(!musicPlaying());
        QVERIFY(!f.clock()->isTicking());
        QCOMPARE(storedSeconds(QStringLiteral("type3Time")), 1200);

        // Neither a tap outside nor the page underneath takes the notice away.
        QTest::mouseClick(&f.navigator, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(f.dialogOnTop());
        f.tapButton(QStringLiteral("好的"));
        QVERIFY(!f.dialogOnTop());
        QCOMPARE(f.navigator.topPage(), f.page);
        QCOMPARE(f.navigator.depth(), 2);
        QCOMPARE(f.header("双眼视功能训练"), QStringLiteral("双眼视功能训练（20:00/20:00）"));
    }

    void thePageOpenedOneSecondBeforeTheLimitClosesOnItsFirstTick()
    {
        GlobalKV::instance().type7Time.setValue(1199);
        OpenGame f(QStringLiteral("找不同"), GameType::type7);
        QVERIFY(f.game);
        f.clock()->tick();
        QCOMPARE(f.navigator.topPage(), f.page);
        QVERIFY(f.clock()->isLimitDialogShown());
        f.tapButton(QStringLiteral("好的"));
        QCOMPARE(f.header("对比敏感度训练"), QStringLiteral("对比敏感度训练（20:00/20:00）"));
        // The budget of the other "找不同" is its own.
        QCOMPARE(f.header("信息提取训练"), QStringLiteral("信息提取训练（00:00/20:00）"));
    }

    void aGameDialogAtTheLimitGoesFirstThenThePage()
    {
        GlobalKV::instance().type1Time.setValue(1199);
        OpenGame f(QStringLiteral("穿钢丝"), GameType::type1);
        QVERIFY(f.game);
        // A game's own tutorial, open when the limit comes.
        auto* tutorial = new QLabel(QStringLiteral("游戏说明"));
        f.navigator.showDialog(tutorial, DialogOptions{.barrierDismissible = false, .backDismissible = false});
        f.clock()->tick();
        QCOMPARE(f.navigator.topPage(), f.game);
        QVERIFY(!f.dialogTexts().contains(QStringLiteral("游戏说明")));
        QCOMPARE(f.dialogTexts().value(1), QStringLiteral("今日训练时长已达上限，请更换其他科目或明天再来"));
        QCOMPARE(f.navigator.depth(), 4); // home, catalogue, game, notice

        f.tapButton(QStringLiteral("好的"));
        QCOMPARE(f.navigator.topPage(), f.page);
        QVERIFY(!f.dialogOnTop());
        QCOMPARE(f.header("精细刺激训练"), QStringLiteral("精细刺激训练（20:00/20:00）"));
    }

    // Every way the limit takes a page out: the page, or the picture of it that
    // slides out, never shows bare once the notice is up. Over a dialog of the
    // page the notice comes above the page, which then leaves with the notice
    // over it in one step; over the page alone the page leaves at once and its
    // picture slides out under the notice.
    void theLimitNeverShowsThePageBare_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("typeNumber");
        QTest::addColumn<QString>("openAbove"); // "confirmation", "game dialog" or "nothing"
        QTest::addColumn<bool>("byBack");       // the notice answered by the back action, not "好的"
        QTest::newRow("native game, its confirmation open") << QStringLiteral("融合找相同") << int(GameType::type4)
                                                            << QStringLiteral("confirmation") << false;
        QTest::newRow("native game, its own dialog open, back")
            << QStringLiteral("融合找相同") << int(GameType::type4) << QStringLiteral("game dialog") << true;
        QTest::newRow("native game alone") << QStringLiteral("融合找相同") << int(GameType::type4) << QStringLiteral("nothing")
                                           << false;
        QTest::newRow("programme, its confirmation open")
            << QStringLiteral("刺激模式A") << int(GameType::type1) << QStringLiteral("confirmation") << false;
        QTest::newRow("programme alone") << QStringLiteral("刺激模式A") << int(GameType::type1) << QStringLiteral("nothing")
                                         << false;
        QTest::newRow("web game, its confirmation open")
            << QStringLiteral("找相同E") << int(GameType::type7) << QStringLiteral("confirmation") << false;
        QTest::newRow("web game alone") << QStringLiteral("找相同E") << int(GameType::type7) << QStringLiteral("nothing")
                                        << false;
    }

    void theLimitNeverShowsThePageBare()
    {
        QFETCH(QString, name);
        QFETCH(int, typeNumber);
        const GameType type = GameType::Value(typeNumber);
        QFETCH(QString, openAbove);
        QFETCH(bool, byBack);
        GameTimeManager::instance().setTime(type, kDailyTrainingLimitSeconds - 1);
        OpenGame f(name, type);
        QPointer<GamePage> page = f.game;
        QVERIFY(page);
        // The fusion screen's instructions, which open after its first frame, closed from outside.
        if (type == GameType::type4) {
            QVERIFY(QTest::qWaitFor([&] { return f.dialogOnTop(); }, kittest::kHangGuardMs));
            f.navigator.closeTopRoute();
        }
        QVERIFY(!f.dialogOnTop());
        const QPoint disc = closeButtonDisc(page);
        QVERIFY(qGray(page->grab().toImage().pixel(disc)) > 240);
        if (openAbove == QStringLiteral("confirmation")) {
            page->showExitConfirmDialog();
            QVERIFY(qobject_cast<ExitConfirmCard*>(f.navigator.top()));
        } else if (openAbove == QStringLiteral("game dialog")) {
            f.navigator.showDialog(new QLabel(QStringLiteral("游戏说明")),
                                   DialogOptions{.barrierDismissible = false, .backDismissible = false});
        }
        const QString notice = QStringLiteral("今日训练时长已达上限，请更换其他科目或明天再来");

        LeavingFrames frames;
        if (openAbove == QStringLiteral("nothing")) {
            frames = recordLeaving(f.navigator, page, disc, [&] { f.clock()->tick(); });
            QVERIFY(!f.navigator.holds(page));
            QVERIFY(f.dialogTexts().contains(notice));
            f.tapButton(QStringLiteral("好的"));
        } else {
            f.clock()->tick();
            // The dialog above goes first; the notice lies over the page, which stays.
            QVERIFY(f.navigator.holds(page));
            QVERIFY(f.dialogTexts().contains(notice));
            QCOMPARE(f.navigator.depth(), 4); // home, catalogue, game, notice
            frames = recordLeaving(f.navigator, page, disc, [&] {
                if (byBack)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                else
                    f.tapButton(QStringLiteral("好的"));
            });
        }
        QVERIFY2(frames.bare.isEmpty(), qPrintable(frames.bare.join(QStringLiteral(", "))));
        QVERIFY2(frames.shown >= 6, qPrintable(QString::number(frames.shown)));
        QVERIFY(!f.navigator.holds(page));
        QCOMPARE(f.navigator.topPage(), f.page);
        QVERIFY(!f.dialogOnTop());
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), kittest::kHangGuardMs);
    }

    void theLimitNoticeClosedByTheBackActionStillClosesThePage()
    {
        GlobalKV::instance().type2Time.setValue(1199);
        OpenGame f(QStringLiteral("视觉认知 — 连连看"), GameType::type2);
        QVERIFY(f.game);
        f.navigator.showDialog(new QLabel(QStringLiteral("游戏说明")));
        f.clock()->tick();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f.navigator.topPage(), f.page);
        QVERIFY(!f.dialogOnTop());
    }
};

QTEST_MAIN(TestTrainingClock)
#include "test_training_clock.moc"
