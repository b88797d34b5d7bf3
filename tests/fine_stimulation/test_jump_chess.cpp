// Peg solitaire through its screen: real presses, moves and releases into the
// real game view, the board and the cards as they are drawn.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/common_widget.h"
#include "fine_stimulation_fixture.h"
#include "games/fine_stimulation/jump_chess/jump_chess_widget.h"
#include "games/kit/firework_component.h"
#include "support/hang_guard.h"

#include <QtTest>

using jump_chess::ChessPiece;
using jump_chess::JumpChessGame;
using jump_chess::JumpChessWidget;

namespace {

// (row, column) pairs of jumps.
using Jump = std::pair<QPoint, QPoint>;
// Maps (row, column) to QPoint(x = column, y = row). Every helper below reads y() as the row and
// x() as the column, so a cell built any other way would address the wrong hole.
QPoint rc(int row, int column) { return {column, row}; }

struct Played : finetest::Played<JumpChessWidget> {
    // Also requires isPlaying, so a fixture start that leaves the game sitting on its card fails
    // the test.
    bool start() { return finetest::Played<JumpChessWidget>::start() && game().isPlaying; }

    // A hole's centre on the canvas as drawn now.
    QPointF hole(QPoint cell) const
    {
        // _getPosition takes the row first, hence y() before x(). It is computed from the board as
        // currently placed, so after a resize it returns the new centre.
        const pyrix::Vec2 at = game()._getPosition(cell.y(), cell.x());
        return at.toOffset();
    }
    // A jump is a real press, move and release between two hole centres. Whether it is legal is
    // left to the game.
    void jump(QPoint from, QPoint to) { drag(hole(from), hole(to)); }
    // Indexes board[row][column]. A null pointer means an empty hole, as the centre is after the
    // start.
    std::shared_ptr<ChessPiece> peg(QPoint cell) const { return game().board[cell.y()][cell.x()]; }
    // Counts ChessPiece children in the game's tree. That is 33 before the start, 32 once the
    // centre peg is taken away, and one fewer for each jump.
    int pegsInTree() const
    {
        int found = 0;
        for (int i = 0; i < game().children().size(); ++i)
            found += dynamic_cast<ChessPiece*>(&game().children().at(i)) != nullptr;
        return found;
    }
    int fireworks() const
    {
        int found = 0;
        for (int i = 0; i < game().children().size(); ++i)
            found += dynamic_cast<FireworkEffect*>(&game().children().at(i)) != nullptr;
        return found;
    }
    // Reads the rendered picture at the point rounded by toPoint, so the colour checked is what
    // was actually drawn.
    QRgb pixel(QPointF at) const { return picture().pixel(at.toPoint()); }
    // Joins the time, pegs and moves labels with '|' so that a single comparison covers the whole
    // left bar.
    QString leftBar() const
    {
        return window.screen->timeText()->text() + "|" + window.screen->piecesText()->text() + "|" +
               window.screen->movesText()->text();
    }
};

// Builds jumps from {fromRow, fromColumn, toRow, toColumn} quadruples.
std::vector<Jump> jumps(std::initializer_list<std::array<int, 4>> list)
{
    std::vector<Jump> out;
    for (const auto& j : list)
        out.push_back({rc(j[0], j[1]), rc(j[2], j[3])});
    return out;
}

} // namespace

// Registers QList<QPoint> so it can serve as a test data column.
Q_DECLARE_METATYPE(QList<QPoint>)

class TestJumpChess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beforeTheFirstStart()
    {
        Played played;
        QVERIFY(played.open());
        // At 1280 × 720, seven cells of 72 px span 504 px. The board's corner is then (640 − 252,
        // 360 − 252) = (388, 108).
        QCOMPARE(played.game().cellSize, 72.0);
        QCOMPARE(played.game().pieceRadius, 32.0);
        QCOMPARE(played.game().chessBoard->position().toOffset(), QPointF(388, 108));
        // All 33 pegs are in the tree, the centre included, while the bar still reads 0 remaining
        // before the start.
        QCOMPARE(played.pegsInTree(), 33);
        QVERIFY(played.peg(rc(3, 3)));
        QCOMPARE(played.leftBar(), QStringLiteral("用时：00:00|剩余棋子：0|移动次数：0"));
        QCOMPARE(played.window.slotCard()->title(), QStringLiteral("训练说明"));
        QCOMPARE(played.window.slotButtons(), QStringList{QStringLiteral("开始训练")});
        // No clock runs before the start.
        played.run(2, finetest::kQuarterSecond);
        QCOMPARE(played.game().elapsedSeconds, 0);

        // Starting removes the centre peg, leaving 32 pegs with hole (3, 3) empty and the card
        // gone.
        QVERIFY(played.pressSlot(QStringLiteral("开始训练")));
        played.window.frame();
        QVERIFY(!played.window.slotCard());
        QCOMPARE(played.pegsInTree(), 32);
        QVERIFY(!played.peg(rc(3, 3)));
        QCOMPARE(played.leftBar(), QStringLiteral("用时：00:00|剩余棋子：32|移动次数：0"));
    }

    void openingJumps_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("over");
        // Each row is one of the four jumps into the empty centre from two holes away, each
        // passing over its neighbour.
        QTest::newRow("from above") << rc(1, 3) << rc(2, 3);
        QTest::newRow("from below") << rc(5, 3) << rc(4, 3);
        QTest::newRow("from the left") << rc(3, 1) << rc(3, 2);
        QTest::newRow("from the right") << rc(3, 5) << rc(3, 4);
    }
    void openingJumps()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, over);
        Played played;
        QVERIFY(played.start());
        // The moving peg and the place of the jumped peg are kept, so the test can check that this
        // same object lands and that the burst appears where the removed peg stood.
        const std::shared_ptr<ChessPiece> moving = played.peg(from);
        const QPointF removedAt = played.hole(over);
        played.jump(from, rc(3, 3));
        played.window.frame();

        QCOMPARE(played.peg(rc(3, 3)), moving);
        QVERIFY(!played.peg(from));
        QVERIFY(!played.peg(over));
        QCOMPARE(moving->position().toOffset(), played.hole(rc(3, 3)));
        QCOMPARE(moving->boardPos, pyrix::Vec2(3, 3));
        QVERIFY(!moving->isSelected);
        // A successful drop clears the selection and restores the resting draw priority.
        QCOMPARE(moving->priority(), ChessPiece::restingPriority);
        QCOMPARE(played.pegsInTree(), 31);
        QCOMPARE(played.game().moves, 1);
        QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("success")});
        QCOMPARE(played.fireworks(), 1);
        // Every firework found in the tree must sit at the removed peg's hole.
        for (int i = 0; i < played.game().children().size(); ++i)
            if (auto* burst = dynamic_cast<FireworkEffect*>(&played.game().children().at(i)))
                QCOMPARE(burst->position().toOffset(), removedAt);
        QCOMPARE(played.leftBar(), QStringLiteral("用时：00:00|剩余棋子：31|移动次数：1"));
    }

    void illegalDropsReturnThePeg_data()
    {
        QTest::addColumn<QList<QPoint>>("before");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Rows with "before" jumps set up a board first. After (1,3)→(3,3) both (1,3) and (2,3)
        // are empty, so (0,3)→(2,3) passes over an empty middle. (3,5)→(5,3) moves two rows and
        // two columns at once. Column 8 lies past the seven-wide board.
        QTest::newRow("onto a corner cell") << QList<QPoint>{} << rc(1, 3) << rc(1, 1);
        QTest::newRow("onto an occupied hole") << QList<QPoint>{} << rc(2, 2) << rc(2, 4);
        QTest::newRow("one hole away") << QList<QPoint>{} << rc(3, 2) << rc(3, 3);
        QTest::newRow("two away, not straight") << QList<QPoint>{rc(5, 3), rc(3, 3)} << rc(3, 5) << rc(5, 3);
        QTest::newRow("over an empty middle") << QList<QPoint>{rc(1, 3), rc(3, 3)} << rc(0, 3) << rc(2, 3);
        QTest::newRow("past the board's edge") << QList<QPoint>{} << rc(3, 6) << rc(3, 8);
    }
    void illegalDropsReturnThePeg()
    {
        QFETCH(QList<QPoint>, before);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        Played played;
        QVERIFY(played.start());
        // before holds from/to pairs. The i + 1 < size test keeps an odd leftover entry from being
        // read.
        for (int i = 0; i + 1 < before.size(); i += 2)
            played.jump(before[i], before[i + 1]);
        const int moves = played.game().moves;
        const int pegs = played.game()._getRemainingPieces();
        const QStringList sounds = played.window.sound.played;
        const std::shared_ptr<ChessPiece> moving = played.peg(from);
        QVERIFY(moving);

        // A refused drop changes nothing: the same peg returns to its hole unselected, and moves,
        // pegs and sounds are unchanged. No drag or selection is left over either.
        played.jump(from, to);
        QCOMPARE(played.peg(from), moving);
        QCOMPARE(moving->position().toOffset(), played.hole(from));
        QVERIFY(!moving->isSelected);
        QCOMPARE(played.game().moves, moves);
        QCOMPARE(played.game()._getRemainingPieces(), pegs);
        QCOMPARE(played.window.sound.played, sounds);
        QVERIFY(!played.game().isDragging);
        QVERIFY(!played.game().selectedPiece);
    }

    void aDraggedPegStaysOnTheBoardSquare()
    {
        Played played;
        QVERIFY(played.start());
        // The test presses on (3, 6), moves 40 px right, then moves far up and to the right of the
        // board.
        played.window.pressAt(played.hole(rc(3, 6)));
        played.window.frame();
        played.window.moveTo(played.hole(rc(3, 6)) + QPointF(40, 0));
        played.window.moveTo(QPointF(1270, 5));
        played.window.frame();
        // The square's right and top edges.
        QCOMPARE(played.peg(rc(3, 6))->position().toOffset(), QPointF(388 + 504, 108));
        // Released off the board, the peg returns to its own hole.
        played.window.releaseAt(QPointF(1270, 5));
        played.window.frame();
        QCOMPARE(played.peg(rc(3, 6))->position().toOffset(), played.hole(rc(3, 6)));
    }

    void clicksSelectAndDeselect()
    {
        Played played;
        QVERIFY(played.start());
        const QPointF at = played.hole(rc(5, 3));
        // Colours are sampled at the peg's centre. A selected peg at rest is drawn with
        // invalidColor and takes the selected priority.
        QCOMPARE(played.pixel(at), ChessPiece::normalColor);
        played.window.clickCanvas(at);
        played.window.frame();
        QVERIFY(played.peg(rc(5, 3))->isSelected);
        QCOMPARE(played.peg(rc(5, 3))->priority(), ChessPiece::selectedPriority);
        QCOMPARE(played.pixel(at), ChessPiece::invalidColor);

        // Another peg takes the selection over.
        played.window.clickCanvas(played.hole(rc(1, 3)));
        played.window.frame();
        QVERIFY(!played.peg(rc(5, 3))->isSelected);
        QVERIFY(played.peg(rc(1, 3))->isSelected);
        QCOMPARE(played.pixel(at), ChessPiece::normalColor);

        played.window.clickCanvas(played.hole(rc(1, 3)));
        played.window.frame();
        QVERIFY(!played.peg(rc(1, 3))->isSelected);
        QCOMPARE(played.pixel(played.hole(rc(1, 3))), ChessPiece::normalColor);

        // A click beside the board clears a selection.
        played.window.clickCanvas(at);
        // (200, 360) lies left of the board, which starts at x = 388. The click clears the
        // selection without making a move.
        played.window.clickCanvas(QPointF(200, 360));
        played.window.frame();
        QVERIFY(!played.peg(rc(5, 3))->isSelected);
        QCOMPARE(played.game().moves, 0);
    }

    void aDraggedPegShowsWhereItMayLand()
    {
        Played played;
        QVERIFY(played.start());
        const QPointF from = played.hole(rc(5, 3));
        played.window.pressAt(from);
        played.window.frame();
        // Four equal steps carry the pointer to 10 px right and 8 px below the centre hole. The
        // peg follows the pointer exactly rather than snapping to a hole.
        const QPointF overCentre = played.hole(rc(3, 3)) + QPointF(10, 8);
        for (int i = 1; i <= 4; ++i)
            played.window.moveTo(from + (overCentre - from) * i / 4.0);
        played.window.frame();
        QCOMPARE(played.peg(rc(5, 3))->position().toOffset(), overCentre);
        // Over the empty centre, a legal landing, the peg is drawn in validColor. Over occupied
        // (2, 3) it is drawn in invalidColor, and a release there sends it back uncoloured with no
        // move made.
        QCOMPARE(played.pixel(overCentre), ChessPiece::validColor);

        const QPointF overOccupied = played.hole(rc(2, 3));
        played.window.moveTo(overOccupied);
        played.window.frame();
        QCOMPARE(played.pixel(overOccupied), ChessPiece::invalidColor);
        played.window.releaseAt(overOccupied);
        played.window.frame();
        QCOMPARE(played.pixel(from), ChessPiece::normalColor);
        QCOMPARE(played.game().moves, 0);
    }

    void wholeGames_data()
    {
        QTest::addColumn<QList<QPoint>>("script");
        QTest::addColumn<QString>("message");
        QList<QPoint> win;
        // "one peg left" is a 31-jump line from 32 pegs down to 1. "no jump left" takes six jumps,
        // which leave 32 − 6 = 26 pegs with no legal jump.
        for (const Jump& j : jumps({{1, 3, 3, 3}, {2, 1, 2, 3}, {0, 2, 2, 2}, {0, 4, 0, 2}, {2, 3, 2, 1}, {2, 0, 2, 2},
                                    {2, 4, 0, 4}, {2, 6, 2, 4}, {3, 2, 1, 2}, {0, 2, 2, 2}, {3, 0, 3, 2}, {3, 2, 1, 2},
                                    {3, 4, 3, 2}, {3, 6, 3, 4}, {3, 4, 1, 4}, {0, 4, 2, 4}, {4, 2, 2, 2}, {1, 2, 3, 2},
                                    {4, 0, 4, 2}, {4, 3, 4, 1}, {5, 4, 3, 4}, {4, 6, 4, 4}, {6, 2, 4, 2}, {3, 2, 5, 2},
                                    {6, 4, 6, 2}, {6, 2, 4, 2}, {4, 1, 4, 3}, {4, 3, 4, 5}, {2, 4, 4, 4}, {4, 5, 4, 3},
                                    {4, 3, 6, 3}}))
            win << j.first << j.second;
        QTest::newRow("one peg left") << win << QStringLiteral("你成功只剩下了一颗棋子！\n总共移动了 31 步。");
        QList<QPoint> stuck;
        for (const Jump& j : jumps({{5, 3, 3, 3}, {2, 3, 4, 3}, {3, 5, 3, 3}, {0, 3, 2, 3}, {3, 2, 3, 4}, {3, 0, 3, 2}}))
            stuck << j.first << j.second;
        QTest::newRow("no jump left") << stuck << QStringLiteral("还剩下 26 颗棋子，再接再厉！\n总共移动了 6 步。");
    }
    void wholeGames()
    {
        QFETCH(QList<QPoint>, script);
        QFETCH(QString, message);
        Played played;
        QVERIFY(played.start());
        for (int i = 0; i < script.size(); i += 2) {
            // The check before each jump ensures the game ends only after the last scripted jump,
            // never sooner.
            QVERIFY2(!played.window.slotCard(), "over too early");
            played.jump(script[i], script[i + 1]);
            QCOMPARE(played.game().moves, i / 2 + 1);
        }
        QVERIFY(played.window.slotCard());
        QCOMPARE(played.window.slotCard()->title(), QStringLiteral("你真棒！"));
        QCOMPARE(*played.window.slotCard()->message(), message);
        QCOMPARE(played.window.slotButtons(), QStringList{QStringLiteral("再来一次")});
        // Exactly one sound is played per jump.
        QCOMPARE(played.window.sound.played.size(), script.size() / 2);

        // The clock goes on behind the card until the next game.
        const int elapsed = played.game().elapsedSeconds;
        // Two more seconds add exactly two to the clock while the card stays up.
        played.run(2, finetest::kQuarterSecond);
        QCOMPARE(played.game().elapsedSeconds, elapsed + 2);
        // "再来一次" resets the pegs and the clock and clears the card.
        QVERIFY(played.pressSlot(QStringLiteral("再来一次")));
        played.window.frame();
        QVERIFY(!played.window.slotCard());
        QCOMPARE(played.game()._getRemainingPieces(), 32);
        QCOMPARE(played.game().elapsedSeconds, 0);
        QCOMPARE(played.leftBar(), QStringLiteral("用时：00:00|剩余棋子：32|移动次数：0"));
    }

    void theInstructionsPauseTheClock()
    {
        Played played;
        QVERIFY(played.start());
        // Three seconds of play show as 00:03.
        played.run(3, finetest::kQuarterSecond);
        QCOMPARE(played.window.screen->timeText()->text(), QStringLiteral("用时：00:03"));
        kittest::clickCentreOf(played.window.screen->helpButton());
        QVERIFY(played.game().isPaused);
        QCOMPARE(played.window.slotButtons(), (QStringList{QStringLiteral("重新开始"), QStringLiteral("继续训练")}));
        // Help pauses the game, so two seconds pass without the clock moving from 3.
        played.run(2, finetest::kQuarterSecond);
        QCOMPARE(played.game().elapsedSeconds, 3);
        QVERIFY(played.pressSlot(QStringLiteral("继续训练")));
        // After the resume the clock carries on from 3 and reads 00:04 one second later.
        played.run(1, finetest::kQuarterSecond);
        QCOMPARE(played.window.screen->timeText()->text(), QStringLiteral("用时：00:04"));

        played.jump(rc(1, 3), rc(3, 3));
        kittest::clickCentreOf(played.window.screen->helpButton());
        // After a jump, a restart from help brings back 32 pegs, zeroes the clock and unpauses.
        QVERIFY(played.pressSlot(QStringLiteral("重新开始")));
        played.window.frame();
        QCOMPARE(played.game()._getRemainingPieces(), 32);
        QCOMPARE(played.game().elapsedSeconds, 0);
        QVERIFY(!played.game().isPaused);
    }

    void afterAResizeMovesLandUnderThePointer()
    {
        Played played;
        QVERIFY(played.start());
        // The test waits for the view to take the new size before running a frame, since layout
        // reads the size.
        played.window.resize({1024, 576});
        QTRY_COMPARE_WITH_TIMEOUT(played.window.screen->gameView()->size(), QSize(1024, 576), kittest::kHangGuardMs);
        played.window.frame();
        // Sizes stay as loaded; the board follows the canvas centre.
        QCOMPARE(played.game().cellSize, 72.0);
        // At 1024 × 576 the board's corner is (512 − 252, 288 − 252) = (260, 36), while the cell
        // size stays 72.
        QCOMPARE(played.game().chessBoard->position().toOffset(), QPointF(512 - 252, 288 - 252));
        // Hole (5, 3) lies at the corner + (3.5, 5.5) × 72 = (512, 432).
        QCOMPARE(played.peg(rc(5, 3))->position().toOffset(), QPointF(260 + 3.5 * 72, 36 + 5.5 * 72));

        const QPointF from(260 + 3.5 * 72, 36 + 5.5 * 72);
        const QPointF to(260 + 3.5 * 72, 36 + 3.5 * 72);
        // At the new size the jump (5,3)→(3,3) lands under the pointer at (512, 288) and is drawn
        // in normalColor.
        played.drag(from, to);
        QCOMPARE(played.game().moves, 1);
        QCOMPARE(played.peg(rc(3, 3))->position().toOffset(), to);
        QCOMPARE(played.pixel(to), ChessPiece::normalColor);

        // A peg held through a resize stays under the pointer, the others move.
        const QPointF held = QPointF(260 + 3.5 * 72, 36 + 0.5 * 72);
        played.window.pressAt(held);
        played.window.frame();
        played.window.moveTo(held + QPointF(0, 30));
        played.window.frame();
        played.window.resize({1280, 720});
        QTRY_COMPARE_WITH_TIMEOUT(played.window.screen->gameView()->size(), QSize(1280, 720), kittest::kHangGuardMs);
        played.window.frame();
        // The held peg stays under the pointer at (512, 102), while (3, 3) follows the board back
        // to the canvas centre (640, 360).
        QCOMPARE(played.peg(rc(0, 3))->position().toOffset(), held + QPointF(0, 30));
        QCOMPARE(played.peg(rc(3, 3))->position().toOffset(), QPointF(640, 360));
        played.window.releaseAt(held + QPointF(0, 30));
        played.window.frame();
        // The release is not a legal jump, so the peg returns to hole (0, 3) as now placed: x =
        // 640, y = 108 + 0.5 × 72 = 144.
        QCOMPARE(played.peg(rc(0, 3))->position().toOffset(), QPointF(640, 108 + 36));

        // A new game lays its pegs on the board where it is now.
        kittest::clickCentreOf(played.window.screen->helpButton());
        QVERIFY(played.pressSlot(QStringLiteral("重新开始")));
        played.window.frame();
        // Hole (1, 3) of the new game lies at 108 + 1.5 × 72 = 216 on the 1280 × 720 board.
        QCOMPARE(played.peg(rc(1, 3))->position().toOffset(), QPointF(640, 108 + 1.5 * 72));
    }
};

QTEST_MAIN(TestJumpChess)
#include "test_jump_chess.moc"
