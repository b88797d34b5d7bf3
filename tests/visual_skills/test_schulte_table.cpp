// The number table as a patient plays it: real clicks into the real game view,
// the instructions answered by clicking their buttons, the countdown moved by
// the test through the game's update and the delays on the test's clock.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/extensions/int_ext.h"
#include "common/widget/common_widget.h"
#include "engine/events/position_info.h"
#include "games/kit/firework_component.h"
#include "games/visual_skills/schulte_table/schulte_table_widget.h"
#include "support/hang_guard.h"
#include "visual_skills_fixture.h"

#include <QtTest>

using schulte_table::NumberCell;
using schulte_table::SchulteTableGame;
using schulte_table::SchulteTableWidget;

namespace {

// The instruction card is found by this line, both when the screen opens and when the help button
// is pressed.
const QString kTutorialLine = QStringLiteral("1. 从1开始，按顺序点击数字");

// At 1200 × 750 the tables fall on whole pixels, so real clicks can hit their edges exactly.
struct Played : visualskillstest::Played<SchulteTableWidget> {
    // The fixture passes the 1200 × 750 size to the shared fixture.
    Played() : visualskillstest::Played<SchulteTableWidget>({1200, 750}) {}

    // The base open, followed by a wait for the instruction card, so that taps and presses find it
    // there.
    bool open()
    {
        return visualskillstest::Played<SchulteTableWidget>::open() &&
               QTest::qWaitFor([this] { return window.card(kTutorialLine) != nullptr; }, kittest::kHangGuardMs);
    }
    // The screen with its instructions answered by "开始训练".
    bool start() { return open() && window.press(kTutorialLine, QStringLiteral("开始训练")) && game().isPlaying; }

    // A linear search of the cells by number, giving nullptr when none matches. centreOf() and
    // tap() therefore need a number that is in the table.
    std::shared_ptr<NumberCell> cellOf(int number) const
    {
        for (const auto& cell : game().cells)
            if (cell->number == number)
                return cell;
        return nullptr;
    }
    QPointF centreOf(int number) const
    {
        const auto cell = cellOf(number);
        return {cell->position().x() + cell->size().x() / 2, cell->position().y() + cell->size().y() / 2};
    }
    void tap(int number) { window.clickCanvas(centreOf(number)); }
    // Taps 1 up to the cell count in order, so the numbers are expected to run from 1 to N.
    void finishTable()
    {
        for (int number = 1; number <= int(game().cells.size()); ++number)
            tap(number);
    }
    // Feeds the game fixed updates until total is reached. With step 0.25, seconds(1) makes four
    // calls at done = 0, 0.25, 0.5 and 0.75. The 1e-9 slack stops rounding in `done` from adding
    // an extra call.
    void seconds(double total, double step = 0.25)
    {
        for (double done = 0; done < total - 1e-9; done += step)
            game().update(step);
    }
    // The bursts of finished levels: size (0, 0), unlike those over found cells.
    int bursts() const
    {
        int count = 0;
        for (int i = 0; i < game().children().size(); ++i) {
            const auto* effect = dynamic_cast<FireworkEffect*>(&game().children().at(i));
            // Only effects of width 0 are counted, so bursts over found cells are left out.
            count += effect && effect->size().x() == 0;
        }
        return count;
    }
    QString timeShown() const { return screen->timeText()->text(); }
    // Finishes the table and takes the result card, a second later, with "继续".
    bool passLevel()
    {
        finishTable();
        // The result card follows a finished table after 1000 ms.
        advance(1000);
        return window.slotCard() && window.pressSlot(QStringLiteral("继续")) && !window.slotCard();
    }
};

} // namespace

class TestSchulteTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFirstTableWaitsBehindTheInstructions()
    {
        Played played;
        QVERIFY(played.open());
        QCOMPARE(played.game().cells.size(), size_t(9));
        QCOMPARE(played.screen->message(), QStringLiteral("准备开始"));
        QCOMPARE(played.window.buttonsOf(kTutorialLine), QStringList{"开始训练"});
        played.window.sound.played.clear();
        // A tap before "开始训练" plays nothing and leaves the table waiting.
        played.tap(1);
        QVERIFY(played.window.sound.played.isEmpty()); // taps wait for the start
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("开始训练")));
        QCOMPARE(played.screen->message(), QStringLiteral("找出数字：1"));
        QCOMPARE(played.timeShown(), QStringLiteral("00:30"));
        QCOMPARE(played.screen->levelNumber()->text(), QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(played.screen->gameView()->hasFocus(), kittest::kHangGuardMs);
    }

    void theLevelsWalkUpTheTable()
    {
        Played played;
        QVERIFY(played.start());
        struct Step {
            int level;
            size_t cells;
            QString time;
        };
        // Levels 1 to 3: 3 × 3 in 30 s, 3 × 3 in 25 s, then 4 × 4 in 45 s.
        for (const Step& step : {Step{1, 9, "00:30"}, Step{2, 9, "00:25"}, Step{3, 16, "00:45"}}) {
            QCOMPARE(played.game().level, step.level);
            QCOMPARE(played.game().cells.size(), step.cells);
            QCOMPARE(played.timeShown(), step.time);
            played.window.sound.played.clear();
            played.finishTable();
            // The level rises as soon as the last number is found, before any card shows.
            QCOMPARE(played.game().level, step.level + 1);
            QCOMPARE(played.screen->levelNumber()->text(), QString::number(step.level + 1));
            QCOMPARE(played.screen->message(), QStringLiteral("升级！准备进入第 %1 级").arg(step.level + 1));
            // Victory first, then the last tap's own success sound.
            QCOMPARE(played.window.sound.played.mid(played.window.sound.played.size() - 2),
                     (QStringList{"victory", "success"}));
            const int before = played.bursts();
            // The card appears exactly 1000 ms after the finish.
            played.advance(999);
            QVERIFY(!played.window.slotCard());
            played.advance(1);
            QVERIFY(played.window.slotCard());
            // A frame lets the new bursts join the game's children. Each finished level adds ten.
            played.window.frame();
            QCOMPARE(played.bursts() - before, 10);
            QCOMPARE(played.window.slotCard()->title(), QStringLiteral("你太棒了！"));
            QCOMPARE(*played.window.slotCard()->message(), QStringLiteral("准备进入下一级"));
            QVERIFY(played.window.pressSlot(QStringLiteral("继续")));
            QVERIFY(!played.window.slotCard());
        }
        // After three levels, level 4 plays 4 × 4 in 40 s.
        QCOMPARE(played.game().cells.size(), size_t(16));
        QCOMPARE(played.timeShown(), QStringLiteral("00:40"));

        // Past the last row the table keeps it: level 11 leads to 12, 5 × 5 in 20 s.
        played.game().level = 11;
        // startNewRound() applies level 11's row before the test passes it.
        played.game().startNewRound();
        QVERIFY(played.passLevel());
        QCOMPARE(played.game().level, 12);
        QCOMPARE(played.game().cells.size(), size_t(25));
        QCOMPARE(played.timeShown(), QStringLiteral("00:20"));
    }

    void timeOuts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("levelAfter");
        QTest::newRow("level 1 stays") << 1 << QStringLiteral("时间到！重新开始第 1 级") << 1;
        QTest::newRow("level 4 goes down") << 4 << QStringLiteral("时间到！降级到第 3 级") << 3;
    }
    void timeOuts()
    {
        QFETCH(int, level);
        QFETCH(QString, status);
        QFETCH(int, levelAfter);
        Played played;
        QVERIFY(played.start());
        played.game().level = level;
        played.game().startNewRound();
        // The allowed time is read from the level's own row.
        const int allowed = SchulteTableGame::levelRow(level).time;
        // Finding 1 first shows that the timeout resets progress: currentNumber is back to 1 after
        // the card.
        played.tap(1);
        played.window.sound.played.clear();
        // Running the whole allowance plays "timeDown" near the end and then "defeat" at zero.
        played.seconds(allowed);
        QCOMPARE(played.timeShown(), QStringLiteral("00:00"));
        QCOMPARE(played.screen->message(), status);
        QCOMPARE(played.game().level, levelAfter);
        QCOMPARE(played.screen->levelNumber()->text(), QString::number(levelAfter));
        QCOMPARE(played.window.sound.played, (QStringList{"timeDown", "defeat"}));
        played.tap(2); // the level is over: taps do nothing
        QCOMPARE(played.window.sound.played.size(), 2);
        played.advance(1000);
        QVERIFY(played.window.slotCard());
        QCOMPARE(played.window.slotCard()->title(), QStringLiteral("再接再厉"));
        QCOMPARE(*played.window.slotCard()->message(), QStringLiteral("时间到了"));
        QVERIFY(played.window.pressSlot(QStringLiteral("继续")));
        QVERIFY(!played.window.slotCard());
        QCOMPARE(played.game().currentNumber, 1);
        // The clock is reset to the new level's allowance in MM:SS form.
        QCOMPARE(played.timeShown(), IntExt::toMMSSString(SchulteTableGame::levelRow(levelAfter).time));
    }

    // At 1200 × 750 a 3 × 3 table has a pitch of 200 from (300, 75) and cells of 190.
    void hits_data()
    {
        // Offsets 2 and 188 hit, while 1 and 189 miss, so a 1 px rim along the cell's edges does
        // not count. 195 falls in the 10 px gap before the next cell at 200.
        QTest::addColumn<QPointF>("offset"); // from the top-left corner of the cell of 1
        QTest::addColumn<bool>("hits");
        QTest::newRow("middle") << QPointF(95, 95) << true;
        QTest::newRow("inner edge, top left") << QPointF(2, 2) << true;
        QTest::newRow("inner edge, bottom right") << QPointF(188, 188) << true;
        QTest::newRow("rim, left") << QPointF(1, 95) << false;
        QTest::newRow("rim, bottom") << QPointF(95, 189) << false;
        QTest::newRow("gap") << QPointF(195, 95) << false;
    }
    void hits()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, hits);
        Played played;
        QVERIFY(played.start());
        const auto cell = played.cellOf(1);
        QCOMPARE(cell->size().x(), 190.0);
        // The cell of 1 must sit on the 200 px grid from (300, 75).
        QVERIFY(std::fmod(cell->position().x() - 300, 200) == 0 && std::fmod(cell->position().y() - 75, 200) == 0);
        played.window.sound.played.clear();
        played.window.clickCanvas(QPointF(cell->position().x(), cell->position().y()) + offset);
        // A hit advances to 2, plays "success" and adds 10 points. A miss plays "failed" and
        // changes neither.
        QCOMPARE(played.game().currentNumber, hits ? 2 : 1);
        QCOMPARE(played.window.sound.played, QStringList{hits ? "success" : "failed"});
        QCOMPARE(played.game().score, hits ? 10 : 0);
    }

    void wrongTapsCostNothing()
    {
        Played played;
        QVERIFY(played.start());
        played.tap(1);
        played.window.sound.played.clear();
        played.tap(1);                                  // already found
        played.tap(3);                                  // not yet
        played.window.clickCanvas(QPointF(100, 100)); // beside the table
        // A wrong tap or a miss only plays "failed". Score and time keep what the first correct
        // tap left.
        QCOMPARE(played.window.sound.played, (QStringList{"failed", "failed", "failed"}));
        QCOMPARE(played.game().currentNumber, 2);
        QCOMPARE(played.game().score, 10);
        QCOMPARE(played.game().remainingTime, 30);
    }

    void aLongFrameCountsOneSecond()
    {
        Played played;
        QVERIFY(played.start());
        // A frame of 1.7 s takes one second off and clears tickElapsed, so the extra 0.7 s is
        // lost. The next 0.9 s is not enough for a second, and 0.1 s more reaches 1.0 and counts.
        played.game().update(1.7);
        QCOMPARE(played.game().remainingTime, 29);
        QCOMPARE(played.game().tickElapsed, 0.0);
        played.game().update(0.9);
        QCOMPARE(played.game().remainingTime, 29); // the 0.7 was dropped
        played.game().update(0.1);
        QCOMPARE(played.game().remainingTime, 28);
    }

    void theTimeDownSoundPlaysOnceAtThree()
    {
        Played played;
        QVERIFY(played.start());
        // After 26 of the 30 seconds the clock shows 4, and "timeDown" has not played yet.
        played.seconds(26);
        QCOMPARE(played.timeShown(), QStringLiteral("00:04"));
        QVERIFY(!played.window.sound.played.contains("timeDown"));
        played.seconds(1);
        QCOMPARE(played.timeShown(), QStringLiteral("00:03"));
        for (int i = 0; i < 3; ++i) {
            // Repaints between the quarter-second updates at 3 s left must not play the sound
            // again.
            played.screen->repaint();
            played.seconds(0.25);
        }
        played.seconds(1);
        QCOMPARE(played.timeShown(), QStringLiteral("00:02"));
        QCOMPARE(played.window.sound.played.count("timeDown"), 1);
    }

    void theInstructionsPauseOnlyTheCountdown()
    {
        Played played;
        QVERIFY(played.start());
        // Two seconds pass before the help button pauses the game, leaving 28.
        played.seconds(2);
        kittest::clickCentreOf(played.screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(played.window.card(kTutorialLine), kittest::kHangGuardMs);
        QCOMPARE(played.window.buttonsOf(kTutorialLine), (QStringList{"重新开始", "继续训练"}));
        QVERIFY(played.game().isPaused);
        // Five paused seconds take nothing off the countdown.
        played.seconds(5);
        QCOMPARE(played.game().remainingTime, 28);
        // The dialog lies over the game; the tap goes to the game itself.
        pyrix::TapDownInfo tap(played.game(), pyrix::Vec2(played.centreOf(1).x(), played.centreOf(1).y()));
        played.game().onTapDown(tap);
        QCOMPARE(played.game().currentNumber, 2); // the table itself is not paused
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("继续训练")));
        QTRY_VERIFY_WITH_TIMEOUT(!played.window.card(kTutorialLine), kittest::kHangGuardMs);
        played.seconds(1);
        // After "继续训练" the countdown runs again: one more second leaves 27.
        QCOMPARE(played.game().remainingTime, 27);
        QCOMPARE(played.game().currentNumber, 2);
    }

    // "重新开始" in the second between a finished level and its card: the old
    // card and bursts stay away from the new table, whose countdown runs.
    void aRestartInTheGapDropsTheOldCardAndBursts()
    {
        Played played;
        QVERIFY(played.start());
        played.finishTable();
        QVERIFY(played.game().isLevelEnded);
        kittest::clickCentreOf(played.screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(played.window.card(kTutorialLine), kittest::kHangGuardMs);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("重新开始")));
        QTRY_VERIFY_WITH_TIMEOUT(!played.window.card(kTutorialLine), kittest::kHangGuardMs);
        // A frame lets any effects started so far join the game's children.
        played.window.frame();
        const int bursts = played.bursts();
        // Fewer than ten bursts are present, so the old level's full set never arrives.
        QVERIFY(bursts < 10);
        // 1300 ms is past the 1000 ms card delay, yet no card shows and no bursts are added.
        played.advance(1300);
        played.window.frame();
        QVERIFY(!played.window.slotCard());
        QCOMPARE(played.bursts(), bursts);
        QCOMPARE(played.game().level, 1);
        QVERIFY(!played.game().isLevelEnded);
        // The new table's countdown runs: one second takes 30 down to 29.
        played.seconds(1);
        QCOMPARE(played.game().remainingTime, 29);
    }
};

QTEST_MAIN(TestSchulteTable)
#include "test_schulte_table.moc"
