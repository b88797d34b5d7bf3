/*
 * Taps catalogue cards and checks what launching a game does. A budget at its 20:00 daily limit
 * shows a notice and opens nothing. A programme longer than the time left asks first. The two
 * eyes' acuities can bring covering advice, each category loads its own background music, and a
 * result text or the exit confirmation leads back to the catalogue with its header updated. init
 * resets every test to freshDay's values, and each test builds its own Catalogue; the time widget
 * counts only when a test calls tick, because initTestCase sets a day-long tick interval.
 */
#define QTEST_QPA_MOUSE_HANDLING

#include "game_audio/game_sound_res.h"
#include "pages/game_lists.h"
#include "pages_fixture.h"

#include <QtTest>

using namespace pagestest;

class TestCardLaunch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        loadSettings();
        GameTimeWidget::setTickIntervalForTesting(kManualTicks);
    }
    void init() { freshDay(); }

    void aBudgetAtItsLimitOpensNothing()
    {
        // 1200 s is the 20:00 limit; lists 3, 4 and 5 all refuse with this one counter set, so
        // they share it.
        GlobalKV::instance().type3Time.setValue(1200);
        Catalogue catalogue;
        // Simultaneous perception, fusion and stereopsis draw on one budget.
        for (const auto* list : {&gameList3(), &gameList4(), &gameList5()}) {
            for (const GameInfo& info : *list) {
                catalogue.tapCard(info.name, info.type);
                const QStringList texts = catalogue.dialogTexts();
                QCOMPARE(texts.value(0), QStringLiteral("提示"));
                // The notice names the category of the card tapped, quoted with plain ASCII
                // quotes.
                QCOMPARE(texts.value(1), QStringLiteral("今日\"") + info.type.title()
                                             + QStringLiteral("\"时间已经达到20:00，请更换其他科目或明天再来"));
                catalogue.tapButton(QStringLiteral("好的"));
                QVERIFY(!catalogue.dialogOnTop());
                QCOMPARE(catalogue.navigator.topPage(), catalogue.page);
                QVERIFY(!musicPlaying());
            }
        }
        // The other budgets are untouched.
        catalogue.tapCard(QStringLiteral("找不同"), GameType::type7);
        QVERIFY(catalogue.waitForGamePage());
    }

    void limitMessageNamesTheCategory()
    {
        QCOMPARE(GameCard::limitMessage(GameType::type1),
                 QStringLiteral("今日\"精细刺激训练\"时间已经达到20:00，请更换其他科目或明天再来"));
        QCOMPARE(GameCard::limitMessage(GameType::type4),
                 QStringLiteral("今日\"视觉技巧训练\"时间已经达到20:00，请更换其他科目或明天再来"));
    }

    void aProgrammeThatFitsStartsAtOnce()
    {
        GlobalKV::instance().type1Time.setValue(300); // 900 s left: programme A fits exactly
        // Left 0.8 against right 1.0 differ by only 0.2, below the 0.3 of the covering advice, and
        // neither is 0.3 or less, so no dialog stands before the launch.
        GlobalKV::instance().leftVision.setValue(8);
        Catalogue catalogue;
        catalogue.tapCard(QStringLiteral("刺激模式A"), GameType::type1);
        QVERIFY(!catalogue.dialogOnTop());
        GamePage* game = catalogue.waitForGamePage();
        QVERIFY(game);
        QCOMPARE(game->info().name, QStringLiteral("刺激模式A"));
        QCOMPARE(musicTrack(), GameSound(GameSound::bgm1).sound());
        QVERIFY(musicPlaying());
    }

    void aProgrammeLongerThanTheTimeLeftAsksFirst_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("A, cancel") << QStringLiteral("刺激模式A") << QStringLiteral("取消") << false;
        QTest::newRow("B, cancel") << QStringLiteral("刺激模式B") << QStringLiteral("取消") << false;
        QTest::newRow("A, tap outside") << QStringLiteral("刺激模式A") << QString() << false;
        QTest::newRow("B, go on") << QStringLiteral("刺激模式B") << QStringLiteral("继续训练") << true;
    }

    void aProgrammeLongerThanTheTimeLeftAsksFirst()
    {
        QFETCH(QString, programme);
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        // 301 s used leaves 899 s, shown as 14:59, one second short of the 15:00 that both
        // programmes need, as the dialog's first line shows.
        GlobalKV::instance().type1Time.setValue(301);
        Catalogue catalogue;
        catalogue.tapCard(programme, GameType::type1);
        const QStringList texts = catalogue.dialogTexts();
        QCOMPARE(texts.value(0), QStringLiteral("剩余时长不足"));
        QCOMPARE(texts.value(1).split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("训练需要：15:00"), QStringLiteral("今日可用：14:59"), QString(),
                              QStringLiteral("继续训练会出现中途退出的情况，建议时长充足时训练")}));
        // An empty answer stands for a tap at (10, 10), outside the dialog card, which must close
        // it the way cancel does.
        if (answer.isEmpty())
            QTest::mouseClick(&catalogue.navigator, Qt::LeftButton, {}, QPoint(10, 10));
        else
            catalogue.tapButton(answer);
        QVERIFY(!catalogue.dialogOnTop());
        if (opens) {
            GamePage* game = catalogue.waitForGamePage();
            QVERIFY(game);
            QCOMPARE(game->info().name, programme);
            QVERIFY(musicPlaying());
        } else {
            settleEvents();
            QCOMPARE(catalogue.navigator.topPage(), catalogue.page);
            QVERIFY(!musicPlaying());
            // A declined launch does not even load the track; musicPlaying alone would not show
            // that.
            QCOMPARE(musicTrack(), QString()); // not even loaded
        }
    }

    void coveringAdvice_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // Acuities are stored in tenths. At 10/7 the eyes differ by 0.3, so the advice is to cover
        // the better eye, the left; at 7/10 it is the right. At 3/5 one eye is 0.3 or less, which
        // brings the alternate covering advice instead. At 8/10 they differ by 0.2, and at 4/4
        // both are above 0.3, so neither brings advice.
        const QString apart = QStringLiteral("根据您输入的双眼矫正视力，您左右眼视力相差大于等于0.3。\n\n建议遮盖");
        QTest::newRow("10/7") << 10 << 7 << QStringLiteral("单眼遮盖提示") << apart + QStringLiteral("左眼进行训练");
        QTest::newRow("7/10") << 7 << 10 << QStringLiteral("单眼遮盖提示") << apart + QStringLiteral("右眼进行训练");
        QTest::newRow("3/5") << 3 << 5 << QStringLiteral("分别遮盖训练提示")
                             << QStringLiteral("根据您输入的双眼矫正视力，您至少有一只眼睛视力小于等于0.3。\n\n"
                                               "建议分别遮盖左右眼各训练10分钟");
        QTest::newRow("8/10") << 8 << 10 << QString() << QString();
        QTest::newRow("4/4") << 4 << 4 << QString() << QString();
    }

    // The advice comes before the music, and only for the first two categories.
    void coveringAdvice()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, title);
        QFETCH(QString, message);
        GlobalKV::instance().leftVision.setValue(left);
        GlobalKV::instance().rightVision.setValue(right);
        Catalogue catalogue;
        catalogue.tapCard(QStringLiteral("视觉辨别 — 找差异"), GameType::type2);
        if (!title.isEmpty()) {
            QCOMPARE(catalogue.dialogTexts(), (QStringList{title, message}));
            QVERIFY(!musicPlaying());
            // Neither a tap outside nor the back action takes the advice away unread.
            QTest::mouseClick(&catalogue.navigator, Qt::LeftButton, {}, QPoint(10, 10));
            QVERIFY(catalogue.dialogOnTop());
            catalogue.tapButton(QStringLiteral("好的"));
        }
        GamePage* game = catalogue.waitForGamePage();
        QVERIFY(game);
        // The advice has gone; what may be on top now is the game's own instructions.
        if (!title.isEmpty())
            QVERIFY(catalogue.dialogTexts() != (QStringList{title, message}));
        QCOMPARE(musicTrack(), GameSound(GameSound::bgm2).sound());

        // The same acuities on a type3 card bring no advice, because only the first two categories
        // give it.
        catalogue.navigator.closeTopRoute();
        catalogue.tapCard(QStringLiteral("滑雪"), GameType::type3);
        QVERIFY(!catalogue.dialogOnTop());
        QVERIFY(catalogue.waitForGamePage());
    }

    void eachCategoryHasItsMusic_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("music");
        QTest::newRow("fine stimulation") << QStringLiteral("连线") << int(GameType::type1) << int(GameSound::bgm1);
        QTest::newRow("visual skills") << QStringLiteral("视觉思维 — 拼图") << int(GameType::type2) << int(GameSound::bgm2);
        QTest::newRow("simultaneous") << QStringLiteral("接蘑菇") << int(GameType::type3) << int(GameSound::bgm3);
        QTest::newRow("fusion") << QStringLiteral("随机点实体图提示") << int(GameType::type4) << int(GameSound::bgm4);
        QTest::newRow("stereopsis") << QStringLiteral("连连看") << int(GameType::type5) << int(GameSound::bgm5);
        // type6, type7 and type8 all play bgm5. "点数字" is listed under both type7 and type8, so the
        // card is found by name and type together.
        QTest::newRow("gabor") << QStringLiteral("Gabor找字母") << int(GameType::type6) << int(GameSound::bgm5);
        QTest::newRow("contrast") << QStringLiteral("点数字") << int(GameType::type7) << int(GameSound::bgm5);
        QTest::newRow("information") << QStringLiteral("点数字") << int(GameType::type8) << int(GameSound::bgm5);
    }

    void eachCategoryHasItsMusic()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, music);
        Catalogue catalogue;
        catalogue.tapCard(name, GameType::Value(type));
        GamePage* game = catalogue.waitForGamePage();
        QVERIFY(game);
        QCOMPARE(game->info().name, name);
        QCOMPARE(game->info().type, GameType::Value(type));
        QCOMPARE(musicTrack(), GameSound(GameSound::Value(music)).sound());
    }

    void theMusicSwitchKeepsItSilent()
    {
        GlobalKV::instance().bgmOpen.setValue(false);
        Catalogue catalogue;
        catalogue.tapCard(QStringLiteral("滑雪"), GameType::type3);
        QVERIFY(catalogue.waitForGamePage());
        QVERIFY(!musicPlaying());
    }

    void aResultTextIsShownWhenThePageCloses()
    {
        Catalogue catalogue;
        catalogue.tapCard(QStringLiteral("刺激模式B"), GameType::type1);
        GamePage* game = catalogue.waitForGamePage();
        QVERIFY(game);
        // Two ticks count two seconds, which reappear as 00:02 in the category header once the
        // page has closed.
        game->timeWidget()->tick();
        game->timeWidget()->tick();
        // What the programme does when it ends.
        catalogue.navigator.closeTopRoute(QVariant(QStringLiteral("刺激模式B训练完成")));
        QCOMPARE(catalogue.dialogTexts(), (QStringList{QStringLiteral("提示"), QStringLiteral("刺激模式B训练完成")}));
        QCOMPARE(catalogue.header("精细刺激训练"), QStringLiteral("精细刺激训练（00:02/20:00）"));
        catalogue.tapButton(QStringLiteral("好的"));
        QVERIFY(!catalogue.dialogOnTop());
        QCOMPARE(catalogue.navigator.topPage(), catalogue.page);
    }

    void leavingWithExitStopsTheMusicAndOnlyRefreshes()
    {
        Catalogue catalogue;
        // A game that opens without a dialog of its own, so the close button is in reach.
        catalogue.tapCard(QStringLiteral("滑雪"), GameType::type3);
        GamePage* game = catalogue.waitForGamePage();
        QVERIFY(game);
        // 65 ticks count 65 s, shown in the header as 01:05; the header is found by its category
        // title followed by a full-width parenthesis.
        for (int i = 0; i < 65; ++i)
            game->timeWidget()->tick();
        QVERIFY(musicPlaying());
        catalogue.tap(game->findChild<QWidget*>(QStringLiteral("closeButton")));
        // "退出" in the exit confirmation stops the music and returns to the catalogue without a
        // result dialog; only the header's count changes.
        catalogue.tapButton(QStringLiteral("退出"));
        QVERIFY(!musicPlaying());
        QCOMPARE(catalogue.navigator.topPage(), catalogue.page);
        QVERIFY(!catalogue.dialogOnTop());
        QCOMPARE(catalogue.header("双眼视功能训练"), QStringLiteral("双眼视功能训练（01:05/20:00）"));
    }
};

QTEST_MAIN(TestCardLaunch)
#include "test_card_launch.moc"
