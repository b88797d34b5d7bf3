// "连连看" in a real game view with real clicks and a test clock: the tap
// rules, swaps that stand or go back, the cascade with its waits, the end
// when no swap is left, taps after a resize, and the depths as drawn.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/toast_overlay.h"
#include "games/binocular_vision/stereoscopic_view/link_game/link_game.h"
#include "games/binocular_vision/stereoscopic_view/link_game/link_game_widget.h"
#include "games/kit/firework_component.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"
#include "stereo_fixture.h"
#include "support/hang_guard.h"
#include "support/screen_window.h"

#include <QLabel>
#include <QtTest>

using namespace stereotest;
using link_game::Ball;
using link_game::BallDepth;
using link_game::BallPtr;
using link_game::Board;
using link_game::Cell;
using link_game::LinkGame;

namespace {

// A LinkGame whose callbacks append to one log: state texts as they come and playing changes as
// "playing" or "stopped", so tests can compare the order of everything the game reports. The log
// must outlive the game.
struct LoggedLink : LinkGame {
    LoggedLink(GameSoundInterface* sound, QStringList* log)
        : LinkGame({.sound = sound},
                   {.onStateChange = [log](const QString& text) { log->append(text); },
                    .onPlayingChange = [log](bool playing) { log->append(playing ? "playing" : "stopped"); }})
    {
    }
};
using HostedLink = Hosted<LoggedLink>;

using Depths = std::array<std::array<BallDepth, Board::kSize>, Board::kSize>;

// Reads a board string such as kL into a grid of depths for Board::initialize.
Depths depths(const QString& rows) { return boardRows<BallDepth, Board::kSize>(rows); }

// Writes the depths row by row as digits, with '.' for an empty cell and the rows joined by '/'.
// This is the format of the board constants, so a board can be compared with them as text.
QString depthsOf(const Board& board)
{
    QStringList rows;
    for (const auto& row : board.grid) {
        QString line;
        for (const BallPtr& ball : row)
            line += ball ? QString::number(int(ball->depth)) : QStringLiteral(".");
        rows << line;
    }
    return rows.join('/');
}

// New balls take these depths in turn, over and over.
Board::DepthSource cycling(std::vector<int> sequence)
{
    // The lambda owns its copy of the sequence and a counter, and the modulo wraps the counter.
    // For example, {0, 1, 2} yields 0, 1, 2, 0, 1, and so on.
    return [sequence, next = size_t(0)]() mutable { return BallDepth(sequence[next++ % sequence.size()]); };
}

QPointF centreOf(const Board& board, int row, int column)
{
    // Takes the row first, then the column, and gives the cell's centre in game coordinates.
    const pyrix::Vec2 p = board.getPositionForCell(row, column);
    return {p.x(), p.y()};
}

// Counts only the direct children of dynamic type T; it is used for balls, firework bursts and
// boards.
template <typename T>
int childrenOf(pyrix::Component& parent)
{
    int count = 0;
    for (int i = 0; i < parent.children().size(); ++i)
        count += dynamic_cast<T*>(&parent.children().at(i)) != nullptr;
    return count;
}

// Every ball sits on its own cell's centre.
bool ballsOnTheirCells(const Board& board)
{
    // Also false for an empty cell or a moving ball. gridPosition holds (column, row), which is
    // why it is compared with Vec2(c, r).
    for (int r = 0; r < Board::kSize; ++r)
        for (int c = 0; c < Board::kSize; ++c) {
            const BallPtr& ball = board.grid[size_t(r)][size_t(c)];
            if (!ball || ball->isMoving || ball->gridPosition != pyrix::Vec2(c, r) ||
                ball->position() != board.getPositionForCell(r, c))
                return false;
        }
    return true;
}

// A line of the tutorial card, used to find that card.
const QString kTutorialLine = QStringLiteral("训练前，请配戴好红蓝眼镜");
// A board without a run on which no swap makes one.
const QString kStalemate = QStringLiteral("022100/012121/110022/220011/121210/001220");
// Swapping (3,3) with (3,4) makes an L of five 0s: (3,1)–(3,3) and (1,3)–(3,3).
const QString kL = QStringLiteral("201212/022002/112020/200102/021121/121201");
// The L board after its run has cleared, the balls above have fallen and the holes have been
// refilled from kLRefill.
const QString kLAfter = QStringLiteral("200112/001002/122020/212212/021121/121201");
// Depths handed out to the five new balls, in the order they are asked for.
const std::vector<int> kLRefill{0, 0, 1, 0, 0};
// Swapping (1,0) with (1,1) clears column 1's three 2s; the fall makes a T of
// five 1s, which clears in a second pass.
const QString kTwoPasses = QStringLiteral("220212/100122/212011/112001/221200/201122");
// The board after both passes and their refills with the default {0, 1, 2}.
const QString kTwoPassesAfter = QStringLiteral("012212/200122/010011/102001/211200/201122");

// The game on a board laid out by hand, started.
struct OnBoard {
    // hosted is declared before game, so the view exists by the time game binds to the game inside
    // it.
    HostedLink hosted{kCanvas};
    LinkGame& game = *hosted.game;

    // One tick lays the board out before it is overwritten by hand, and a second tick follows
    // before start(). The log is cleared so tests see only what comes after the start.
    bool begin(const QString& rows, std::vector<int> refill = {0, 1, 2})
    {
        if (!hosted.show())
            return false;
        hosted.tick(1.0 / 60);
        game.board().initialize(depths(rows));
        game.board().depthSource = cycling(std::move(refill));
        hosted.tick(1.0 / 60);
        game.start();
        hosted.log.clear();
        return game.isPlaying;
    }
    // Taps the centre of the ball at the given row and column, through the view.
    void click(int row, int column) { tap(hosted, centreOf(game.board(), row, column)); }
    // Frames of 1/60 s until the sequence has ended, at most `seconds`.
    double settle(double seconds = 5)
    {
        // Returns the time spent; it stops as soon as nothing is processing and no ball moves, or
        // after `seconds`.
        double t = 0;
        for (; t < seconds && (game.isProcessing || game.board().isAnyBallMoving()); t += 1.0 / 60)
            hosted.tick(1.0 / 60);
        return t;
    }
};

} // namespace

// Most slots drive a hosted game with a hand-run clock. The screen slots go through the real page
// with its cards.
class TestLinkGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layoutFollowsTheSizeAtCreation()
    {
        // Cells are 90 px and the first centre is at (415, 135), so the board's corner is at (370,
        // 90). A ball is 0.65 of a cell, 58.5 px.
        HostedLink hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        const Board& board = hosted.game->board();
        QCOMPARE(board.cellSize, 90.0);
        QCOMPARE(centreOf(board, 0, 0), QPointF(370 + 45, 90 + 45));
        QCOMPARE(childrenOf<Ball>(hosted.game->board()), 36);
        QCOMPARE(board.grid[5][4]->size().x(), 0.65 * 90);
        QCOMPARE(board.grid[5][4]->gridPosition, pyrix::Vec2(4, 5));
    }

    void tapRules_data()
    {
        // second is (row, column) for click(). selected is a QPoint of (column, row), as the names
        // show: "far away" taps row 5, column 0 and expects (0, 5).
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<bool>("swaps");
        QTest::addColumn<QPoint>("selected"); // (column, row); (-1, -1) for none
        // The first tap selects the ball at (row 2, column 2).
        QTest::newRow("a neighbour on the right") << QPointF(2, 3) << QStringList{} << true << QPoint(-1, -1);
        QTest::newRow("a neighbour below") << QPointF(3, 2) << QStringList{} << true << QPoint(-1, -1);
        QTest::newRow("the same ball") << QPointF(2, 2) << QStringList{"failedLow"} << false << QPoint(2, 2);
        QTest::newRow("a diagonal neighbour") << QPointF(3, 3) << QStringList{"failedLow"} << false << QPoint(3, 3);
        QTest::newRow("far away") << QPointF(5, 0) << QStringList{"failedLow"} << false << QPoint(0, 5);
        // Row 2, column −1 is off the board: there is no sound and the first selection stays.
        QTest::newRow("outside the board") << QPointF(2, -1) << QStringList{} << false << QPoint(2, 2);
    }
    void tapRules()
    {
        QFETCH(QPointF, second);
        QFETCH(QStringList, sounds);
        QFETCH(bool, swaps);
        QFETCH(QPoint, selected);
        OnBoard played;
        QVERIFY(played.begin(kL));
        played.click(2, 2);
        QVERIFY(played.game.board().grid[2][2]->isSelected);
        played.click(int(second.x()), int(second.y()));
        QCOMPARE(played.hosted.sound.played, sounds);
        QCOMPARE(played.game.isProcessing, swaps);
        // Counts the balls that show a selection; at most one may at a time.
        int frames = 0;
        for (const auto& row : played.game.board().grid)
            for (const BallPtr& ball : row)
                frames += ball->isSelected;
        if (selected == QPoint(-1, -1)) {
            QVERIFY(!played.game.selectedBall());
            QCOMPARE(frames, 0);
        } else {
            QCOMPARE(played.game.selectedBall(), played.game.board().grid[size_t(selected.y())][size_t(selected.x())]);
            QCOMPARE(frames, 1);
        }
    }

    void tapsWaitForTheStart()
    {
        // Without start(), a tap selects nothing.
        HostedLink hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        tap(hosted, centreOf(hosted.game->board(), 0, 0));
        QVERIFY(!hosted.game->selectedBall());
    }

    void swapWithoutARunGoesBack()
    {
        OnBoard played;
        QVERIFY(played.begin(kL));
        const Board& board = played.game.board();
        // On kL, swapping (5,0) with (5,1) makes no run.
        const BallPtr a = board.grid[5][0];
        const BallPtr b = board.grid[5][1];
        played.click(5, 0);
        played.click(5, 1);
        // The frame that takes the swap, at the click's moment: the view's own
        // timer may already have shot one (the hand-driven clock stands still).
        played.hosted.tick(0);
        QCOMPARE(played.hosted.sound.played, QStringList{"move"});
        played.hosted.tick(0.1);
        // Under way at 500 px/s: 50 px of the 90.
        QCOMPARE(a->position().x(), centreOf(board, 5, 0).x() + 50);
        QCOMPARE(b->position().x(), centreOf(board, 5, 1).x() - 50);
        // Taps meanwhile are ignored.
        played.click(0, 0);
        QVERIFY(!played.game.selectedBall());
        // The swap runs back: the board reads kL again and a is back in its cell.
        played.settle();
        QCOMPARE(played.hosted.sound.played, (QStringList{"move", "failedLow"}));
        QCOMPARE(depthsOf(board), kL);
        QVERIFY(ballsOnTheirCells(board));
        QCOMPARE(board.grid[5][0], a);
        QCOMPARE(childrenOf<FireworkEffect>(played.game.board()), 0);
        QVERIFY(!played.game.isProcessing);
    }

    void swapClearsItsRunAfterTheWaitThenDropsAndRefills()
    {
        OnBoard played;
        QVERIFY(played.begin(kL, kLRefill));
        Board& board = played.game.board();
        // The L clears (3,1), so this ball falls to row 3; gridPosition is (column 1, row 3).
        const BallPtr above = board.grid[2][1]; // falls one cell
        played.click(3, 3);
        played.click(3, 4);
        played.hosted.tick(1.0 / 60);
        // The swap takes 90 px / 500 px/s; the 500-ms wait follows it.
        while (board.isAnyBallMoving())
            played.hosted.tick(1.0 / 60);
        // 0.49 s into the wait, nothing has cleared yet.
        played.hosted.tick(0.49);
        QCOMPARE(childrenOf<Ball>(board), 36);
        QCOMPARE(childrenOf<FireworkEffect>(board), 0);
        QCOMPARE(played.hosted.sound.played, QStringList{"move"});

        // 0.49 + 0.02 = 0.51 s passes the 500-ms wait.
        played.hosted.tick(0.02);
        QCOMPARE(played.hosted.sound.played, (QStringList{"move", "success"}));
        // One burst per ball of the L, the corner included once.
        played.hosted.tick(1.0 / 60);
        QCOMPARE(childrenOf<FireworkEffect>(board), 5);
        // The holes refill once the fall has ended.
        QCOMPARE(childrenOf<Ball>(board), 31);
        QVERIFY(above->isMoving);
        QCOMPARE(above->gridPosition, pyrix::Vec2(1, 3));
        played.settle();
        QCOMPARE(depthsOf(board), kLAfter);
        QVERIFY(ballsOnTheirCells(board));
        QCOMPARE(board.grid[3][1], above);
        QCOMPARE(played.hosted.sound.played, (QStringList{"move", "success"}));
        // The cascade reports no state change and no dialog.
        QVERIFY(played.hosted.log.isEmpty());
    }

    void cascadePassesEachWaitTheirOwnHalfSecond()
    {
        OnBoard played;
        QVERIFY(played.begin(kTwoPasses));
        Board& board = played.game.board();
        played.click(1, 0);
        played.click(1, 1);
        std::vector<double> successAt;
        double t = 0;
        // Ticks of 1/100 s time each new "success" to within a hundredth of a second.
        while ((played.game.isProcessing || board.isAnyBallMoving()) && t < 5) {
            const qsizetype before = played.hosted.sound.played.count("success");
            played.hosted.tick(1.0 / 100);
            t += 1.0 / 100;
            if (played.hosted.sound.played.count("success") > before)
                successAt.push_back(t);
        }
        QCOMPARE(successAt.size(), size_t(2));
        // The second pass waits for the fall, then its own 500 ms.
        QVERIFY2(successAt[1] - successAt[0] >= 0.5 + 90 / 500.0 - 0.02, qPrintable(QString::number(successAt[1] - successAt[0])));
        played.hosted.tick(1.0 / 60);
        // One burst per ball cleared: 3 in the first pass and 5 in the second.
        QCOMPARE(childrenOf<FireworkEffect>(board), 3 + 5);
        QCOMPARE(depthsOf(board), kTwoPassesAfter);
        QVERIFY(ballsOnTheirCells(board));
        QVERIFY(played.game.isPlaying);
    }

    void startClearsTheRunsTheBoardBeganWith()
    {
        HostedLink hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        LinkGame& game = *hosted.game;
        // The L board with its swap already made: a run waits for the start.
        game.board().initialize(depths(QStringLiteral("201212/022002/112020/200012/021121/121201")));
        game.board().depthSource = cycling(kLRefill);
        // Two seconds before the start clear nothing: runs wait for the game to play.
        hosted.tick(2.0);
        QCOMPARE(childrenOf<FireworkEffect>(game.board()), 0);
        game.start();
        QCOMPARE(hosted.log, (QStringList{"playing", "训练开始"}));
        QVERIFY(game.isProcessing);
        // Start to success takes the same 500-ms wait: nothing at 0.4 s, success by 0.51 s.
        hosted.tick(0.4);
        QVERIFY(hosted.sound.played.isEmpty());
        hosted.tick(0.11);
        QCOMPARE(hosted.sound.played, QStringList{"success"});
        for (int i = 0; i < 60 && game.isProcessing; ++i)
            hosted.tick(1.0 / 60);
        QCOMPARE(depthsOf(game.board()), kLAfter);
        QVERIFY(!game.isProcessing);
    }

    void noSwapLeftEndsTheGame()
    {
        HostedLink hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        LinkGame& game = *hosted.game;
        // On the stalemate board the game ends inside start(), as the log shows.
        game.board().initialize(depths(kStalemate));
        hosted.tick(1.0 / 60);
        game.start();
        QCOMPARE(hosted.log,
                 (QStringList{"playing", "训练开始", "stopped", QStringLiteral("showDialog:训练结束\n无法形成新的消除")}));
        QVERIFY(!game.isPlaying && !game.isProcessing);
        tap(hosted, centreOf(game.board(), 0, 0));
        QVERIFY(!game.selectedBall());

        const Board* old = &game.board();
        // reset() builds a new Board; after a tick it is the only Board child and holds 36 balls.
        game.reset();
        QVERIFY(&game.board() != old);
        QCOMPARE(hosted.log.last(), QStringLiteral("准备开始"));
        hosted.tick(1.0 / 60);
        QCOMPARE(childrenOf<Board>(game), 1);
        QCOMPARE(childrenOf<Ball>(game.board()), 36);
    }

    void tapAfterAResizeHitsTheBallDrawnUnderIt_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("smaller") << QSize(1024, 576);
        QTest::newRow("larger") << QSize(1366, 768);
    }
    void tapAfterAResizeHitsTheBallDrawnUnderIt()
    {
        QFETCH(QSize, window);
        OnBoard played;
        QVERIFY(played.begin(kL));
        // Both the window and the view are resized, and one tick lets the game take the new size.
        played.hosted.window.resize(window);
        played.hosted.view->resize(window);
        played.hosted.tick(1.0 / 60);
        QCOMPARE(played.game.size(), pyrix::Vec2(window.width(), window.height()));
        // No two of these cells are neighbours, so each tap moves the selection instead of
        // starting a swap.
        for (const auto& [row, column] : {std::pair{0, 0}, std::pair{2, 3}, std::pair{4, 5}}) {
            const BallPtr ball = played.game.board().grid[size_t(row)][size_t(column)];
            // Near the ball's edge, where the drawn ball still is.
            tap(played.hosted, QPointF(ball->position().x() - 18, ball->position().y() + 18));
            QCOMPARE(played.game.selectedBall(), ball);
            played.click(row, column); // the same ball again: frees nothing, keeps it
        }
    }

    void screenEndsWithRestartOnANewBoard()
    {
        Played<link_game::LinkGameWidget> played(kCanvas);
        QVERIFY(played.open());
        auto& root = played.window;
        auto* screen = played.screen.data();
        // This game's screen has no settings button.
        QVERIFY(!screen->settingsButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialLine), kittest::kHangGuardMs);
        for (const char* line : {"1. 点击选择一个球", "4. 如果没有形成连线，球会自动还原"})
            QVERIFY2(kittest::hasLabel(root.card(kTutorialLine), QString::fromUtf8(line)), line);
        QCOMPARE(screen->hintLabel()->text(), QStringLiteral("操作说明：点击相邻的两个球进行交换"));
        // Centred between x = 120 and the right edge.
        QCOMPARE(screen->hintLabel()->mapTo(screen, screen->hintLabel()->contentsRect().topLeft()), QPoint(128, 8));
        QCOMPARE(screen->hintLabel()->mapTo(screen, screen->hintLabel()->contentsRect().topRight()).x(),
                 screen->width() - 9);

        LinkGame& game = screen->game();
        const Board* first = &game.board();
        // With the stalemate board set before the start button is pressed, the game ends at once.
        // Its end card has one button, which restarts on a new board and gives the keys back to
        // the view.
        game.board().initialize(depths(kStalemate));
        kittest::clickCentreOf(root.card(kTutorialLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(root.card(QStringLiteral("训练结束\n无法形成新的消除")), kittest::kHangGuardMs);
        QVERIFY(!game.isPlaying);
        QCOMPARE(root.card(QStringLiteral("训练结束\n无法形成新的消除"))->actionButtons().size(), size_t(1));
        kittest::clickCentreOf(root.card(QStringLiteral("训练结束\n无法形成新的消除"))->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!root.card(QStringLiteral("训练结束\n无法形成新的消除")), kittest::kHangGuardMs);
        QVERIFY(&game.board() != first);
        QVERIFY(game.isPlaying);
        QCOMPARE(screen->stateText(), QStringLiteral("训练开始"));
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
    }

    void startDuringASequenceOnlyToasts()
    {
        Played<link_game::LinkGameWidget> played(kCanvas);
        QVERIFY(played.open());
        auto& root = played.window;
        auto* screen = played.screen.data();
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialLine), kittest::kHangGuardMs);
        LinkGame& game = screen->game();
        // A run to clear at the start; no frame comes until the test gives one, so the wait stays open.
        game.board().initialize(depths(QStringLiteral("201212/022002/112020/200012/021121/121201")));
        kittest::clickCentreOf(root.card(kTutorialLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!root.card(kTutorialLine), kittest::kHangGuardMs);
        QVERIFY(game.isPlaying && game.isProcessing);
        kittest::clickCentreOf(screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialLine), kittest::kHangGuardMs);
        // Pressing start again while the cascade is running only shows the toast; the sequence
        // goes on.
        kittest::clickCentreOf(root.card(kTutorialLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(root.overlay->toasts()->shownTexts().contains(QStringLiteral("正在消除中...请稍后")),
                                 kittest::kHangGuardMs);
        QVERIFY(game.isProcessing);
        // Frames run the cascade now; a refill may cascade again.
        for (int frame = 0; frame < 60 * 60 && game.isProcessing; ++frame)
            root.frame(1.0 / 60);
        QVERIFY(!game.isProcessing);
        // The run cleared, heard through the screen's services.
        QVERIFY(root.sound.played.contains(QStringLiteral("success")));
    }

    void closingThePageMidCascadeLeavesNothingRunning()
    {
        Played<link_game::LinkGameWidget> played(kCanvas);
        QVERIFY(played.open());
        auto& root = played.window;
        QPointer<link_game::LinkGameWidget>& screen = played.screen;
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialLine), kittest::kHangGuardMs);
        // The weak_ptr watches the game's lifetime without keeping it alive. shared_from_this
        // returns the base type, so it is cast back to LinkGame.
        std::weak_ptr<LinkGame> game = std::static_pointer_cast<LinkGame>(
            screen->game().shared_from_this());
        screen->game().board().initialize(depths(QStringLiteral("201212/022002/112020/200012/021121/121201")));
        kittest::clickCentreOf(root.card(kTutorialLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!root.card(kTutorialLine), kittest::kHangGuardMs);
        QVERIFY(screen->game().isProcessing);
        // Closing the route deletes the screen, and the QPointer then reads null.
        root.navigator->closeRouteOf(screen);
        QTRY_VERIFY_WITH_TIMEOUT(!screen, kittest::kHangGuardMs);
        QVERIFY(game.expired());
        // Past the half-second wait: nothing of the game fires.
        QTest::qWait(700);
    }

    void everyBallShowsItsDepthsOffsetRedOnTheLeft_data() { glassesRows(); }
    void everyBallShowsItsDepthsOffsetRedOnTheLeft()
    {
        QFETCH(int, glasses);
        // The glasses are chosen before the view is built, so its first frame is drawn with them.
        chooseGlasses(glasses);
        HostedLink hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        const QImage frame = hosted.view->grab().toImage();
        QCOMPARE(frame.size(), kCanvas);
        const Board& board = hosted.game->board();
        // The offset for each depth: 0 for depth 0 and 29.25 for depth 2, twice that of depth 1.
        const double expected[] = {0, 14.625, 29.25};
        for (int r = 0; r < Board::kSize; ++r)
            for (int c = 0; c < Board::kSize; ++c) {
                const BallPtr& ball = board.grid[size_t(r)][size_t(c)];
                const QPointF at = centreOf(board, r, c);
                const double offset =
                    redToBlueOffset(frame, QRect(int(at.x()) - 42, int(at.y()) - 30, 85, 61));
                QVERIFY2(std::abs(offset - expected[int(ball->depth)]) < 0.2,
                         qPrintable(QStringLiteral("(%1,%2) depth %3: %4").arg(r).arg(c).arg(int(ball->depth)).arg(offset)));
            }
        // Clears the glasses and mode chosen above, so this setting does not carry over into the
        // rows and tests that follow.
        SVSettingDialog::bean()->glasses.reset();
        SVSettingDialog::bean()->mode.reset();
    }
};

QTEST_MAIN(TestLinkGame)
#include "test_link_game.moc"
