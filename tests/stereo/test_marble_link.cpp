// "连棋" in a real game view with real clicks and a test clock: selection,
// reachable and walled-in targets, lines through the moved marble with their
// 250-ms removal, the sweep after new marbles, the full board, taps after a
// resize, the depths as drawn, and the screen's card.
#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/stereoscopic_view/marble_link/marble_link_game.h"
#include "games/binocular_vision/stereoscopic_view/marble_link/marble_link_widget.h"
#include "games/kit/firework_component.h"
#include "games/kit/overlay_message.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"
#include "stereo_fixture.h"
#include "support/hang_guard.h"
#include "support/screen_window.h"

#include <QLabel>
#include <QtTest>

using namespace stereotest;
using marble_link::Board;
using marble_link::Cell;
using marble_link::Marble;
using marble_link::MarbleDepth;
using marble_link::MarbleLinkGame;
using marble_link::MarblePtr;

// Registers Cell with Qt's meta-type system so QTest data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(marble_link::Cell)

namespace {

// The game with its score, state and playing callbacks writing readable entries into one list: a
// score as "score N", play as "playing" or "stopped", and state text as given. The lambdas keep a
// raw pointer, so the list must outlive the game.
struct LoggedMarbles : MarbleLinkGame {
    LoggedMarbles(GameSoundInterface* sound, QStringList* log)
        : MarbleLinkGame({.sound = sound},
                         {.onScoreChange = [log](int score) { log->append(QStringLiteral("score %1").arg(score)); },
                          .onStateChange = [log](const QString& text) { log->append(text); },
                          .onPlayingChange = [log](bool playing) { log->append(playing ? "playing" : "stopped"); }})
    {
    }
};
using HostedMarbles = Hosted<LoggedMarbles>;

// The tutorial card's title line; the screen tests find and dismiss the card by this text.
const QString kTutorialLine = QStringLiteral("训练前，请配戴好红蓝眼镜");

// The centre of a cell as the board lays it out, converted to QPointF so it can be tapped and
// compared with Qt points.
QPointF centreOf(const Board& board, int row, int column)
{
    const pyrix::Vec2 p = board.getPositionForCell(row, column);
    return {p.x(), p.y()};
}

// Counts only the direct children that are Marbles and skips any other kind of component. Marbles
// hang under the game, not the board, so pass the game here.
int marblesIn(pyrix::Component& game)
{
    int count = 0;
    for (int i = 0; i < game.children().size(); ++i)
        count += dynamic_cast<Marble*>(&game.children().at(i)) != nullptr;
    return count;
}

// Counts firework effects among the board's direct children; the line tests expect one per removed
// marble.
int burstsOn(Board& board)
{
    int count = 0;
    for (int i = 0; i < board.children().size(); ++i)
        count += dynamic_cast<FireworkEffect*>(&board.children().at(i)) != nullptr;
    return count;
}

// "r,c:d r,c:d ...": marbles of depth d at (r, c); "r1-r2,c:d" or "r,c1-c2:d" for a line.
void place(Board& board, const QString& marbles)
{
    for (const QString& item : marbles.split(' ', Qt::SkipEmptyParts)) {
        const QStringList cellAndDepth = item.split(':');
        const QStringList rc = cellAndDepth[0].split(',');
        // "a-b" gives (a, b); a plain number gives (n, n), because the first and last of a
        // one-element list are the same element. "0-3" yields rows 0 to 3 inclusive.
        auto range = [](const QString& text) {
            const QStringList ends = text.split('-');
            return std::pair{ends.first().toInt(), ends.last().toInt()};
        };
        // Every item needs both a comma and a colon, since the indexing assumes rc[1] and
        // cellAndDepth[1] exist.
        const auto [r1, r2] = range(rc[0]);
        const auto [c1, c2] = range(rc[1]);
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                board.placeMarble({r, c}, MarbleDepth(cellAndDepth[1].toInt()));
    }
}

// The game on a board laid out by hand, started.
struct OnBoard {
    // A hosted game on the test canvas.
    HostedMarbles hosted{kCanvas};
    // Declared after hosted, so it binds only once the host and its game exist. It stays valid
    // only as long as this object lives.
    MarbleLinkGame& game = *hosted.game;

    // An empty board with `marbles` on it; new marbles go to the first empty
    // cells, at depth 0.
    bool begin(const QString& marbles)
    {
        // Returns false when the host cannot show the view, which leaves the board untouched.
        if (!hosted.show())
            return false;
        // One frame lets the load lay out the board and its five starting marbles before they are
        // cleared.
        hosted.tick(1.0 / 60);
        game.board().removeAllMarbles();
        // Every random draw returns 0, which sends new marbles to the first empty cells at depth
        // 0.
        game.board().random = [](int) { return 0; };
        place(game.board(), marbles);
        // Placed marbles land with the next frame, before the game is started.
        hosted.tick(1.0 / 60);
        game.start();
        // Drops whatever start() logged, so each test sees only the entries its own moves cause.
        hosted.log.clear();
        return game.isPlaying;
    }
    Board& board() { return game.board(); }
    void click(int row, int column) { tap(hosted, centreOf(game.board(), row, column)); }
    void move(Cell from, Cell to)
    {
        click(from.row, from.column);
        click(to.row, to.column);
    }
    // Ticks at 60 fps until the game is neither processing nor gliding a marble, for at most
    // `seconds` of test time (300 frames by default). One more frame then lets the last step
    // finish.
    void settle(double seconds = 5)
    {
        for (double t = 0; t < seconds && (game.isProcessing || board().isAnyMarbleMoving()); t += 1.0 / 60)
            hosted.tick(1.0 / 60);
        hosted.tick(1.0 / 60);
    }
};

} // namespace

// Drives the game through real taps and a test clock. Each slot builds its own host, so no slot
// depends on another's board.
class TestMarbleLink : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadLaysOutTheBoardWithFiveMarbles()
    {
        HostedMarbles hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        Board& board = hosted.game->board();
        // On a 1280×720 canvas the board spans 720/11 ≈ 65.45 px per cell.
        QCOMPARE(board.cellSize, 720.0 / 11);
        // The nine-cell board is centred: (1280 − 589.09)/2 ≈ 345.45 to its left edge, plus half a
        // cell gives x ≈ 378.18. Vertically, (720 − 589.09)/2 ≈ 65.45 plus 32.73 gives y ≈ 98.18.
        QCOMPARE(centreOf(board, 0, 0), QPointF((1280 - 9 * 720.0 / 11) / 2 + 360.0 / 11, (720 - 9 * 720.0 / 11) / 2 + 360.0 / 11));
        QCOMPARE(board.marbleCount(), 5);
        // Children of the game, over the board.
        QCOMPARE(marblesIn(*hosted.game), 5);
        // The board itself holds no children right after loading.
        QCOMPARE(board.children().size(), 0);
    }

    void tapRules()
    {
        OnBoard played;
        QVERIFY(played.begin(QStringLiteral("4,4:1 6,6:2")));
        // An empty cell with nothing selected, and outside the board: nothing.
        played.click(0, 0);
        // Column 9 lies beyond the last column of the nine-column board.
        played.click(4, 9);
        QVERIFY(!played.game.selectedMarble());
        played.click(4, 4);
        QCOMPARE(played.game.selectedMarble(), played.board().grid[4][4]);
        // Another marble takes the ring, silently.
        played.click(6, 6);
        QCOMPARE(played.game.selectedMarble(), played.board().grid[6][6]);
        QVERIFY(!played.board().grid[4][4]->isSelected && played.board().grid[6][6]->isSelected);
        // Neither selecting nor reselecting plays a sound, and neither starts any processing.
        QVERIFY(played.hosted.sound.played.isEmpty());
        QVERIFY(!played.game.isProcessing);
    }

    void reachableMoveGlidesStraightAndBringsThreeMarbles()
    {
        OnBoard played;
        // A wall across column 4 but for row 8 (of two depths, no line): the free
        // path bends around it.
        QVERIFY(played.begin(QStringLiteral("2,2:1 0-3,4:2 4-7,4:1")));
        const MarblePtr marble = played.board().grid[2][2];
        played.move({2, 2}, {2, 6});
        QVERIFY(!played.game.selectedMarble() && !marble->isSelected);
        // The move sound plays on the tap itself, before any glide.
        QCOMPARE(played.hosted.sound.played, QStringList{"move"});
        // The glide is set off in the next frame and moves from the one after;
        // the view's own timer may have taken that frame already, with no time
        // passing on the test clock.
        played.hosted.tick(0);
        played.hosted.tick(0.1);
        // On the straight line between the two cells, 50 px along it.
        QCOMPARE(marble->position().y(), centreOf(played.board(), 2, 2).y());
        // The glide travels the straight segment between the cells, not the path found around the
        // wall: 50 px in 0.1 s of test time.
        QCOMPARE(marble->position().x(), centreOf(played.board(), 2, 2).x() + 50);
        played.settle();
        QCOMPARE(marble->position(), played.board().getPositionForCell(2, 6));
        QCOMPARE(played.board().grid[2][6], marble);
        QVERIFY(!played.board().grid[2][2]);
        // The moved marble, the eight wall marbles, and three new ones, with no line cleared.
        QCOMPARE(played.board().marbleCount(), 1 + 8 + 3);
        // The first empty cells, as the test's random source picks.
        for (int c = 0; c < 3; ++c)
            QVERIFY(played.board().grid[0][size_t(c)]);
        QCOMPARE(marblesIn(played.game), 12);
        QCOMPARE(played.hosted.sound.played, QStringList{"move"});
        // No score or state change was logged, since no line formed.
        QVERIFY(played.hosted.log.isEmpty());
        QVERIFY(!played.game.isProcessing);
    }

    void walledInTargetIsRefused()
    {
        OnBoard played;
        // Corner (0,0) has only two neighbours, and both are filled, so no path reaches it.
        QVERIFY(played.begin(QStringLiteral("4,4:1 0,1:2 1,0:2")));
        played.move({4, 4}, {0, 0});
        // A refused move plays "failedLow" and clears the selection without starting any
        // processing.
        QCOMPARE(played.hosted.sound.played, QStringList{"failedLow"});
        QVERIFY(!played.game.selectedMarble() && !played.board().grid[4][4]->isSelected);
        QVERIFY(!played.game.isProcessing);
        played.settle();
        QCOMPARE(played.board().marbleCount(), 3);
        // The marble has not moved off its own cell.
        QCOMPARE(played.board().grid[4][4]->position(), played.board().getPositionForCell(4, 4));
    }

    void linesThroughTheMovedMarble_data()
    {
        QTest::addColumn<QString>("marbles");
        QTest::addColumn<Cell>("from");
        QTest::addColumn<Cell>("to");
        QTest::addColumn<int>("score"); // 0: no line, three new marbles instead
        // Row 4 has gaps only at column 2; moving (6,2) into it completes 0–4 at depth 1, five
        // marbles.
        QTest::newRow("five in a row") << "4,0-1:1 4,3-4:1 6,2:1" << Cell{6, 2} << Cell{4, 2} << 5;
        // Column 7 rows 2–4 and 6–7 plus the marble moved to (5,7) make six.
        QTest::newRow("six in a column") << "2-4,7:2 6-7,7:2 5,1:2" << Cell{5, 1} << Cell{5, 7} << 6;
        // Row 4 columns 0–3 and column 4 rows 0–3 meet at (4,4): 4 + 4 + 1 = 9, counting the moved
        // marble once.
        QTest::newRow("a cross counts the moved marble once")
            << "4,0-3:1 0-3,4:1 8,8:1" << Cell{8, 8} << Cell{4, 4} << 9;
        QTest::newRow("four do not clear") << "4,0-1:1 4,3:1 6,2:1" << Cell{6, 2} << Cell{4, 2} << 0;
        // Filling (4,4) completes the main diagonal 2,2–6,6, which must not score.
        QTest::newRow("nor five on a diagonal") << "2,2:1 3,3:1 5,5:1 6,6:1 8,0:1" << Cell{8, 0} << Cell{4, 4} << 0;
        // The depth-2 marble at (4,3) breaks the row.
        QTest::newRow("nor five of mixed depths") << "4,0-1:1 4,3:2 4,4:1 6,2:1" << Cell{6, 2} << Cell{4, 2} << 0;
    }
    void linesThroughTheMovedMarble()
    {
        QFETCH(QString, marbles);
        QFETCH(Cell, from);
        QFETCH(Cell, to);
        QFETCH(int, score);
        OnBoard played;
        QVERIFY(played.begin(marbles));
        // The count before the move; after a line clears it drops by the score, since no new
        // marbles come.
        const int before = played.board().marbleCount();
        played.move(from, to);
        played.hosted.tick(1.0 / 60);
        // Ticks until the glide has ended.
        while (played.board().isAnyMarbleMoving())
            played.hosted.tick(1.0 / 60);
        played.hosted.tick(1.0 / 60);
        if (score == 0) {
            played.settle();
            QCOMPARE(played.board().marbleCount(), before + 3);
            QCOMPARE(played.game.score, 0);
            QCOMPARE(played.hosted.sound.played, QStringList{"move"});
            return;
        }
        // Scored at once; removed 250 ms after they were asked for, then the sound.
        QCOMPARE(played.game.score, score);
        QCOMPARE(played.hosted.log, QStringList{QStringLiteral("score %1").arg(score)});
        // At 0.2 s the line is still standing, and only the move sound has played.
        played.hosted.tick(0.2);
        QCOMPARE(played.board().marbleCount(), before);
        QCOMPARE(played.hosted.sound.played, QStringList{"move"});
        // By 0.26 s the 250-ms wait has passed: the line is gone and "success" has played.
        played.hosted.tick(0.06);
        QCOMPARE(played.board().marbleCount(), before - score);
        QCOMPARE(played.hosted.sound.played, (QStringList{"move", "success"}));
        QVERIFY(!played.game.isProcessing);
        played.hosted.tick(1.0 / 60);
        // Bursts appear a frame after the removal, one per marble taken.
        QCOMPARE(burstsOn(played.board()), score);
        QCOMPARE(marblesIn(played.game), before - score);
        // The moved marble is taken with its line.
        QVERIFY(!played.board().grid[size_t(to.row)][size_t(to.column)]);
    }

    void sweepClearsChainedLinesAndEnds()
    {
        OnBoard played;
        // The three new marbles complete row 0 (depth 0); a column of five
        // 2s waits too. Neither scores.
        QVERIFY(played.begin(QStringLiteral("0,3-6:0 2-6,8:2 8,0:1")));
        played.move({8, 0}, {8, 5});
        played.hosted.tick(1.0 / 60);
        while (played.board().isAnyMarbleMoving())
            played.hosted.tick(1.0 / 60);
        played.hosted.tick(1.0 / 60);
        // Four plus five plus the moved marble plus three new ones, 13, before any sweep removal.
        QCOMPARE(played.board().marbleCount(), 4 + 5 + 1 + 3);
        std::vector<int> counts;
        // Polls every 0.05 s for up to 3 s while processing, recording the size of each removal as
        // it happens.
        for (double t = 0; t < 3 && played.game.isProcessing; t += 0.05) {
            const int before = played.board().marbleCount();
            played.hosted.tick(0.05);
            if (played.board().marbleCount() != before)
                counts.push_back(before - played.board().marbleCount());
        }
        QVERIFY(!played.game.isProcessing);
        // Row 0 goes first (seven marbles), then the column (five).
        QCOMPARE(counts, (std::vector<int>{7, 5}));
        QCOMPARE(played.hosted.sound.played, (QStringList{"move", "success", "success"}));
        // Lines cleared by the sweep add nothing to the score.
        QCOMPARE(played.game.score, 0);
        // Only the moved marble at (8,5) remains.
        QCOMPARE(played.board().marbleCount(), 1);
    }

    void fullBoardEndsTheGame()
    {
        OnBoard played;
        // Depths in a repeating diagonal pattern: no line anywhere. Two cells
        // are free; the move leaves two free and only two marbles fit.
        QString marbles;
        for (int r = 0; r < Board::kSize; ++r)
            for (int c = 0; c < Board::kSize; ++c)
                if (!(r == 8 && c >= 7))
                    marbles += QStringLiteral("%1,%2:%3 ").arg(r).arg(c).arg((r + c) % 3);
        QVERIFY(played.begin(marbles));
        // A bound of 3 draws 1 and every other bound draws 0, set after begin() so it applies only
        // to this move.
        played.board().random = [](int bound) { return bound == 3 ? 1 : 0; };
        // Moving (7,8) to (8,8) frees (7,8) while (8,7) stays free, so exactly two new marbles
        // fill the board.
        played.move({7, 8}, {8, 8});
        played.settle();
        QVERIFY(played.board().isBoardFull());
        // The game logs that it stopped, then a dialog line holding the end text and score.
        QCOMPARE(played.hosted.log, (QStringList{"stopped", "showDialog:本轮结束\n得分: 0"}));
        QVERIFY(!played.game.isPlaying);
        // Taps do nothing once play has stopped.
        played.click(0, 0);
        QVERIFY(!played.game.selectedMarble());
    }

    void tapAfterAResizeHitsTheMarbleDrawnUnderIt_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("smaller") << QSize(1024, 576);
        QTest::newRow("larger") << QSize(1366, 768);
    }
    void tapAfterAResizeHitsTheMarbleDrawnUnderIt()
    {
        QFETCH(QSize, window);
        OnBoard played;
        QVERIFY(played.begin(QStringLiteral("0,0:1 3,5:2 7,8:0")));
        // Both the window and the view are resized; the game then takes the view's size on the
        // next frame.
        played.hosted.window.resize(window);
        played.hosted.view->resize(window);
        played.hosted.tick(1.0 / 60);
        QCOMPARE(played.game.size(), pyrix::Vec2(window.width(), window.height()));
        for (const Cell cell : {Cell{0, 0}, Cell{3, 5}, Cell{7, 8}}) {
            const MarblePtr marble = played.board().marbleAt(cell);
            // A tap 15 px off centre still lands inside the marble's cell; at 1024×576 half a cell
            // is 576/22 ≈ 26 px.
            tap(played.hosted, QPointF(marble->position().x() - 15, marble->position().y() + 15));
            QCOMPARE(played.game.selectedMarble(), marble);
        }
        // An empty cell as drawn: the selected marble goes there.
        played.click(6, 0);
        QVERIFY(played.game.isProcessing);
        played.settle();
        // That depth-0 marble has landed on (6,0).
        QCOMPARE(played.board().grid[6][0]->depth, MarbleDepth::inPlane);
    }

    // One row per glasses choice from the fixture.
    void everyMarbleShowsItsDepthsOffsetRedOnTheLeft_data() { glassesRows(); }
    void everyMarbleShowsItsDepthsOffsetRedOnTheLeft()
    {
        QFETCH(int, glasses);
        chooseGlasses(glasses);
        OnBoard played;
        QVERIFY(played.begin(QStringLiteral("1,1:0 1,3:1 1,5:2 3,2:2 5,7:1 7,4:0")));
        const QImage frame = played.hosted.view->grab().toImage();
        QCOMPARE(frame.size(), kCanvas);
        const double cs = played.board().cellSize;
        for (const auto& row : played.board().grid)
            for (const MarblePtr& marble : row) {
                if (!marble)
                    continue;
                const QPointF at(marble->position().x(), marble->position().y());
                // For a 65.45-px cell, half is 32 − 2 = 30, giving a 61-px square that stays
                // inside the cell.
                const int half = int(cs / 2) - 2;
                const double offset = redToBlueOffset(frame, QRect(int(at.x()) - half, int(at.y()) - half, 2 * half + 1,
                                                                   2 * half + 1));
                // The measured red-to-blue shift must match the depth's separation to within 0.2
                // px.
                QVERIFY2(std::abs(offset - marble_link::separation(marble->depth)) < 0.2,
                         qPrintable(QStringLiteral("depth %1: %2").arg(int(marble->depth)).arg(offset)));
            }
        // Settings are reset so later tests start from the defaults.
        SVSettingDialog::bean()->glasses.reset();
        SVSettingDialog::bean()->mode.reset();
    }

    void screenCardStartsAgainWithFiveMarbles()
    {
        Played<marble_link::MarbleLinkWidget> played(kCanvas);
        QVERIFY(played.open());
        auto& root = played.window;
        auto* screen = played.screen.data();
        // The tutorial card opens with the screen.
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialLine), kittest::kHangGuardMs);
        for (const char* line : {"1. 点击选择一个珠子", "5. 棋盘填满时训练结束"})
            QVERIFY2(kittest::hasLabel(root.card(kTutorialLine), QString::fromUtf8(line)), line);
        QCOMPARE(screen->hintLabel()->text(), QStringLiteral("操作说明：点击选择珠子，再点击空位置移动"));
        // The hint's text starts 128 px in and 8 px down within the screen.
        QCOMPARE(screen->hintLabel()->mapTo(screen, screen->hintLabel()->contentsRect().topLeft()), QPoint(128, 8));
        // The card's first action button starts the game.
        kittest::clickCentreOf(root.card(kTutorialLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!root.card(kTutorialLine), kittest::kHangGuardMs);
        MarbleLinkGame& game = screen->game();
        QVERIFY(game.isPlaying);

        // One free cell beside a marble: the move and the one marble that fits fill the board.
        Board& board = game.board();
        board.removeAllMarbles();
        board.random = [](int) { return 0; };
        QString marbles;
        // Every cell but (8,8) is filled in the same mod-3 pattern, so moving (8,7) there leaves
        // one free cell for one new marble.
        for (int r = 0; r < Board::kSize; ++r)
            for (int c = 0; c < Board::kSize; ++c)
                if (!(r == 8 && c == 8))
                    marbles += QStringLiteral("%1,%2:%3 ").arg(r).arg(c).arg((r + c) % 3);
        place(board, marbles);
        // A nonzero score, so the restart can be seen resetting it.
        game.score = 4;
        const auto clickCell = [&](int r, int c) {
            kittest::clickWindowAt(&root.window,
                                   screen->gameView()->mapTo(&root.window, centreOf(board, r, c).toPoint()));
        };
        // The marbles placed land with the next frame.
        root.frame();
        clickCell(8, 7);
        clickCell(8, 8);
        // The glide, then the new marble fills the board.
        OverlayMessage* card = nullptr;
        // Waits up to 300 frames for the result card to appear.
        for (int frame = 0; frame < 5 * 60 && !card; ++frame) {
            root.frame(1.0 / 60);
            card = root.slotCard();
        }
        QVERIFY(card);
        // The move, heard through the screen's services.
        QCOMPARE(root.sound.played, QStringList{QStringLiteral("move")});
        QCOMPARE(card->title(), QStringLiteral("结果"));
        QCOMPARE(card->message(), std::optional<QString>(QStringLiteral("棋盘被占满了，本局结束")));
        QCOMPARE(card->buttons().size(), size_t(1));
        // The button's caption may be a child label or its text property.
        QVERIFY(kittest::hasLabel(card, QStringLiteral("再来一局")) ||
                card->buttons().at(0)->property("text").toString() == QStringLiteral("再来一局"));
        kittest::clickCentreOf(card->buttons().at(0));
        // Waits until the card is gone or hidden.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->findChild<OverlayMessage*>() ||
                                     !screen->findChild<OverlayMessage*>()->isVisible(),
                                 kittest::kHangGuardMs);
        QVERIFY(game.isPlaying);
        QCOMPARE(game.score, 0);
        QCOMPARE(screen->scoreValue(), 0);
        // The restart lays out five fresh marbles.
        QCOMPARE(game.board().marbleCount(), 5);
        root.frames(2);
        // After two frames the five marbles are children of the game.
        QCOMPARE(marblesIn(game), 5);
    }

    void startDuringPlayResetsTheScoreNotTheBoard()
    {
        OnBoard played;
        // The extra marble at (0,8) lies outside the line of five.
        QVERIFY(played.begin(QStringLiteral("4,0-1:1 4,3-4:1 6,2:1 0,8:2")));
        played.move({6, 2}, {4, 2});
        played.settle();
        QCOMPARE(played.game.score, 5);
        played.game.start();
        QCOMPARE(played.game.score, 0);
        // start() clears only the score; the board keeps (0,8), and no new marbles follow a
        // scoring move.
        QCOMPARE(played.board().marbleCount(), 1);
        QVERIFY(played.board().grid[0][8]);
    }

    void closingThePageMidMoveLeavesNothingRunning()
    {
        Played<marble_link::MarbleLinkWidget> played(kCanvas);
        QVERIFY(played.open());
        auto& root = played.window;
        QPointer<marble_link::MarbleLinkWidget>& screen = played.screen;
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialLine), kittest::kHangGuardMs);
        kittest::clickCentreOf(root.card(kTutorialLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!root.card(kTutorialLine), kittest::kHangGuardMs);
        Board& board = screen->game().board();
        board.removeAllMarbles();
        // The moved marble at (8,2) must climb four cells of column 2 to complete row 4.
        place(board, QStringLiteral("4,0-1:1 4,3-4:1 8,2:1"));
        // A weak reference that expires once the game component is freed.
        const std::weak_ptr<pyrix::Component> game = screen->game().shared_from_this();
        root.frame();
        const auto clickCell = [&](int r, int c) {
            kittest::clickWindowAt(&root.window,
                                   screen->gameView()->mapTo(&root.window, centreOf(board, r, c).toPoint()));
        };
        clickCell(8, 2);
        clickCell(4, 2);
        QVERIFY(screen->game().isProcessing);
        // Glides for 4 cells, then the 250-ms wait; the page goes meanwhile.
        root.frames(6);
        // Closing the route destroys the screen, which clears the QPointer.
        root.navigator->closeRouteOf(screen);
        QTRY_VERIFY_WITH_TIMEOUT(!screen, kittest::kHangGuardMs);
        // The game component itself has been freed, not merely detached.
        QVERIFY(game.expired());
        // Lets more than the 250-ms wait pass in real time with the game already gone.
        QTest::qWait(600);
    }
};

// Generates main() for this test class; the moc include serves the Q_OBJECT declared in this file.
QTEST_MAIN(TestMarbleLink)
#include "test_marble_link.moc"
