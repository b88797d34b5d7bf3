// The Schulte grid as a patient plays it: real clicks into the real game view
// of the screen, dialogs answered by clicking their buttons, and time moved by
// the test through the game's update and its timers.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/schulte_grid/schulte_grid_widget.h"
#include "games/kit/firework_component.h"
#include "games/kit/overlay_host.h"
#include "games/kit/overlay_message.h"
#include "simultaneous_fixture.h"
#include "support/hang_guard.h"

#include <QLabel>
#include <QtTest>

using schulte_grid::GridCell;
using schulte_grid::SchulteGridGame;
using schulte_grid::SchulteGridWidget;

namespace {

// The tutorial card is found by this line of its text, both when it opens and when the help button
// brings it back.
const QString kTutorialLine = QStringLiteral("训练前，请配戴红蓝眼镜");

// The result card comes a second after the round ends.
constexpr int kResultDelayMs = 1000;

struct Played : simultaneoustest::Played<SchulteGridWidget> {
    // The screen with its tutorial answered by "开始训练".
    bool start() { return simultaneoustest::Played<SchulteGridWidget>::start({}, kTutorialLine); }

    // Searches every row and returns nullptr when no cell carries the number; tap dereferences the
    // result unchecked, so pass only numbers from 1 to gridSize².
    std::shared_ptr<GridCell> cellOf(int number) const
    {
        for (const auto& row : game().cells)
            for (const auto& cell : row)
                if (cell->number == number)
                    return cell;
        return nullptr;
    }
    void tap(int number)
    {
        const auto cell = cellOf(number);
        window.clickCanvas(QPointF(cell->position().x() + cell->size().x() / 2,
                                   cell->position().y() + cell->size().y() / 2));
    }
    // Taps 1 to gridSize² in order, for example 9 taps for a 3×3 table, which ends the round with
    // a win.
    void finishTable()
    {
        for (int number = 1; number <= game().gridSize * game().gridSize; ++number)
            tap(number);
    }
    // Steps of 0.25 s are exact in binary, so seconds(3) is exactly 12 updates; the 1e-9 margin
    // keeps a total that sums to a hair under its target from taking one step too many.
    void seconds(double total, double step = 0.25)
    {
        for (double done = 0; done < total - 1e-9; done += step)
            game().update(step);
    }
    OverlayMessage* card() const { return slot<OverlayMessage>(); }
    // Counts the firework effects among the game's direct children.
    int fireworks() const
    {
        int count = 0;
        for (int i = 0; i < game().children().size(); ++i)
            count += dynamic_cast<FireworkEffect*>(&game().children().at(i)) != nullptr;
        return count;
    }
};

} // namespace

class TestSchulteGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Opening shows the tutorial with the game stopped; its start button begins level 1 with a 60
    // s clock and moves focus to the game view.
    void instructionsThenPlay()
    {
        Played played;
        QVERIFY(played.open());
        QCOMPARE(played.screen->topLine()->text(), QStringLiteral("准备开始"));
        QVERIFY(played.screen->timeLabel()->isHidden()); // no time before the first start
        QVERIFY(played.instructionsShown(kTutorialLine));
        AlertCard* tutorial = played.window.card(kTutorialLine);
        for (const char* line : {"1. 从1开始，按顺序点击数字", "2. 每级难度不同，时间有限", "3. 按时完成可以晋级，超时会降级",
                                 "← 示例格子"})
            QVERIFY2(simultaneoustest::hasLabel(tutorial, QString::fromUtf8(line)), line);
        QVERIFY(tutorial->findChild<QWidget*>(QStringLiteral("sampleCell")));
        QVERIFY(!played.game().isPlaying);

        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("开始训练")));
        QVERIFY(played.game().isPlaying);
        QCOMPARE(played.screen->topLine()->text(), QStringLiteral("找出数字：1"));
        QCOMPARE(played.screen->timeLabel()->text(), QStringLiteral("剩余时间\n01:00"));
        QCOMPARE(played.screen->levelLabel()->text(), QStringLiteral("关卡\n1"));
        QTRY_VERIFY_WITH_TIMEOUT(played.screen->gameView()->hasFocus(), kittest::kHangGuardMs);
    }

    void taps_data()
    {
        QTest::addColumn<QList<int>>("numbers"); // 0 taps the gap beside the table
        QTest::addColumn<int>("next");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("right") << QList<int>{1} << 2 << QStringList{"success"};
        QTest::newRow("wrong number") << QList<int>{5} << 1 << QStringList{"failed"};
        QTest::newRow("gap") << QList<int>{0} << 1 << QStringList{"failed"};
        // Tapping 1 a second time fails because the game already waits for 2.
        QTest::newRow("already tapped") << QList<int>{1, 1} << 2 << QStringList{"success", "failed"};
        QTest::newRow("in order") << QList<int>{1, 2, 3} << 4 << QStringList{"success", "success", "success"};
    }
    void taps()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, next);
        QFETCH(QStringList, sounds);
        Played played;
        QVERIFY(played.start());
        played.window.sound.played.clear();
        for (int number : numbers) {
            if (number == 0) {
                const auto cell = played.cellOf(1);
                // Between two cells: the cells cover 0.9 of their pitch.
                const double pitch = cell->size().x() / 0.9;
                const QPointF corner(played.game().cells[0][0]->position().x(),
                                     played.game().cells[0][0]->position().y());
                // With the cells covering 0.9 of the pitch, 0.95 of a pitch across lands in the
                // gap after the first cell, and half a pitch down is the middle of its row.
                played.window.clickCanvas(corner + QPointF(0.95 * pitch, 0.5 * pitch));
            } else {
                played.tap(number);
            }
        }
        QCOMPARE(played.game().nextNumber, next);
        QCOMPARE(played.window.sound.played, sounds);
        QCOMPARE(played.screen->topLine()->text(), QStringLiteral("找出数字：%1").arg(next));
        // No tap, right or wrong, touches the clock or the level.
        QCOMPARE(played.game().remainingSeconds, 60);
        QCOMPARE(played.game().level, 1);
    }

    void aFinishedTableLevelsUpWithBurstsAndTheCard()
    {
        Played played;
        QVERIFY(played.start());
        played.finishTable();
        QCOMPARE(played.game().level, 2);
        QVERIFY(played.game().roundOver);
        QCOMPARE(played.screen->topLine()->text(), QStringLiteral("升级！准备进入第 2 级"));
        QCOMPARE(played.screen->levelLabel()->text(), QStringLiteral("关卡\n2"));
        QVERIFY(played.window.sound.played.contains(QStringLiteral("victory")));
        // Frozen in the second before the card: no clock, no taps.
        played.seconds(0.5);
        // 999 ms after the win there is no card, and the half second of updates before it left the
        // clock at 60.
        played.advance(kResultDelayMs - 1);
        QCOMPARE(played.game().remainingSeconds, 60);
        QVERIFY(!played.card());

        // The card appears exactly at 1000 ms, and a frame then holds 10 fireworks.
        played.advance(1);
        QVERIFY(played.card());
        played.window.frame();
        QCOMPARE(played.fireworks(), 10);
        QCOMPARE(played.card()->title(), QStringLiteral("你太棒了！"));
        QCOMPARE(*played.card()->message(), QStringLiteral("准备进入下一级"));
        kittest::clickCentreOf(played.card()->buttons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!played.card(), kittest::kHangGuardMs);
        QVERIFY(!played.game().roundOver);
        QCOMPARE(played.game().gridSize, 3);
        // The next level's round runs on a 3×3 table with 50 s.
        QCOMPARE(played.game().remainingSeconds, 50);
        QCOMPARE(played.screen->timeLabel()->text(), QStringLiteral("剩余时间\n00:50"));
        QTRY_VERIFY_WITH_TIMEOUT(played.screen->gameView()->hasFocus(), kittest::kHangGuardMs);
    }

    // Level 1 restarts itself on a time-out, a higher level drops by one, and level 12 falls to
    // 11.
    void timeOuts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("levelAfter");
        QTest::newRow("level 1 stays") << 1 << QStringLiteral("时间到！重新开始第 1 级") << 1;
        QTest::newRow("level 2 goes down") << 2 << QStringLiteral("时间到！降级到第 1 级") << 1;
        QTest::newRow("level 12 keeps the last row") << 12 << QStringLiteral("时间到！降级到第 11 级") << 11;
    }
    void timeOuts()
    {
        QFETCH(int, level);
        QFETCH(QString, status);
        QFETCH(int, levelAfter);
        Played played;
        QVERIFY(played.start());
        played.game().level = level;
        // startNewRound applies the table row of the level just set, so the clock starts at that
        // row's time.
        played.game().startNewRound();
        const int allowed = SchulteGridGame::levelRow(level).time;
        QCOMPARE(played.game().remainingSeconds, allowed);
        played.window.sound.played.clear();

        // Four seconds before the end the label reads 00:04 in the large 22 px font.
        played.seconds(allowed - 4);
        QCOMPARE(played.screen->timeLabel()->text(), QStringLiteral("剩余时间\n00:04"));
        QCOMPARE(played.screen->timeLabel()->font().pixelSize(), 22); // large from 4 s down
        played.seconds(1);
        QCOMPARE(played.window.sound.played.count(QStringLiteral("timeDown")), 1);
        played.screen->timeLabel()->repaint();
        played.screen->repaint();
        // By then 0.5 s is left and timeDown has still sounded once; the final 0.5 s ends the
        // round.
        played.seconds(2.5);
        QCOMPARE(played.window.sound.played.count(QStringLiteral("timeDown")), 1);
        QVERIFY(!played.game().roundOver);
        played.seconds(0.5);
        QVERIFY(played.game().roundOver);
        QCOMPARE(played.screen->topLine()->text(), status);
        QCOMPARE(played.game().level, levelAfter);
        QVERIFY(played.window.sound.played.contains(QStringLiteral("defeat")));
        played.advance(kResultDelayMs);
        QVERIFY(played.card());
        QCOMPARE(played.card()->title(), QStringLiteral("再接再厉"));
        QCOMPARE(*played.card()->message(), QStringLiteral("时间到了"));
        // The card shows while the table is still the size of the level that was played, not of
        // the level it falls to.
        QCOMPARE(played.game().gridSize, SchulteGridGame::levelRow(level).size);
    }

    // Ten steps of 0.7 s are 7 s of play, yet the clock drops only 5: each time the sum passes one
    // second, one second is counted and the rest is dropped.
    void theClockDropsTheSurplusOfASecond()
    {
        Played played;
        QVERIFY(played.start());
        for (int i = 0; i < 10; ++i)
            played.game().update(0.7); // 0.7, 1.4 → one second; 0.7, 1.4 → the next
        QCOMPARE(played.game().remainingSeconds, 55);
    }

    // Restarting from the help card during the second before the result card cancels that card:
    // 1.3 s later there is none, the clock is still at 60, and fewer than 10 fireworks remain.
    void restartInsideTheSecondShowsNoCard()
    {
        Played played;
        QVERIFY(played.start());
        played.finishTable();
        QVERIFY(played.game().roundOver);
        kittest::clickCentreOf(played.screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(played.window.card(kTutorialLine), kittest::kHangGuardMs);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("重新开始")));
        QVERIFY(played.game().isPlaying);
        QCOMPARE(played.game().level, 1);
        played.advance(kResultDelayMs + 300);
        played.window.frame();
        QVERIFY(!played.card());
        QVERIFY(played.fireworks() < 10);
        QCOMPARE(played.game().remainingSeconds, 60);
    }

    void closingInsideTheSecondLeavesNothingRunning()
    {
        Played played;
        QVERIFY(played.start());
        played.finishTable();
        // The kept shared pointer keeps the game alive after the screen is deleted, so its timers
        // can still be inspected.
        std::shared_ptr<pyrix::PyrixGame> kept = played.screen->gameView()->gamePtr();
        auto& game = static_cast<SchulteGridGame&>(*kept);
        QVERIFY(game.timers().pending() > 0);
        delete played.screen;
        // Deleting the screen cancels the pending result timer, and advancing past its delay then
        // adds no children.
        QCOMPARE(game.timers().pending(), 0);
        const int before = game.children().size();
        game.timers().advance(kResultDelayMs + 200);
        QCOMPARE(game.children().size(), before);
    }

    // A tap on 1 and 3 s of play leave 57 s; 5 s under the instructions change nothing, and play
    // resumes at number 2, dropping to 56 after one more second.
    void pausedByTheInstructions()
    {
        Played played;
        QVERIFY(played.start());
        played.tap(1);
        played.seconds(3);
        kittest::clickCentreOf(played.screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(played.window.card(kTutorialLine), kittest::kHangGuardMs);
        QVERIFY(!played.game().isPlaying);
        played.seconds(5);
        QCOMPARE(played.game().remainingSeconds, 57);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("继续训练")));
        QVERIFY(played.game().isPlaying);
        QCOMPARE(played.game().nextNumber, 2);
        played.seconds(1);
        QCOMPARE(played.game().remainingSeconds, 56);
    }

    // Renders into its own 1280×720 image with renderTree: in the level 1 table, cells where j + k
    // is even are red and the rest blue, 5 red and 4 blue.
    void levelOneTableInPixels()
    {
        Played played;
        QVERIFY(played.start());
        const QSize size(1280, 720);
        QImage frame(size, QImage::Format_ARGB32_Premultiplied);
        frame.fill(played.game().backgroundColor());
        {
            QPainter painter(&frame);
            played.game().renderTree(painter);
        }
        int red = 0, blue = 0;
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                const auto& cell = played.game().cells[j][k];
                const QRect box = QRectF(cell->position().x(), cell->position().y(), cell->size().x(),
                                         cell->size().y()).toRect();
                int redPixels = 0, bluePixels = 0;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x) {
                        redPixels += frame.pixel(x, y) == 0xFFFF0000u;
                        bluePixels += frame.pixel(x, y) == 0xFF0000FFu;
                    }
                const bool shouldBeRed = (j + k) % 2 == 0;
                QVERIFY2(shouldBeRed ? redPixels > 20 && bluePixels == 0 : bluePixels > 20 && redPixels == 0,
                         qPrintable(QStringLiteral("cell %1,%2: %3 red, %4 blue").arg(j).arg(k).arg(redPixels).arg(bluePixels)));
                (shouldBeRed ? red : blue) += 1;
            }
        }
        QCOMPARE(red, 5);
        QCOMPARE(blue, 4);
        // The table is centred: 0.7 of the shorter side, in the middle of the canvas.
        const auto& first = played.game().cells[0][0];
        // 0.7 of 720 is 504, so the table's corner is at (1280 − 504) / 2 = 388 across and (720 −
        // 504) / 2 = 108 down.
        QCOMPARE(first->position().x(), (1280 - 0.7 * 720) / 2);
        QCOMPARE(first->position().y(), (720 - 0.7 * 720) / 2);
    }
};

QTEST_MAIN(TestSchulteGrid)
#include "test_schulte_grid.moc"
