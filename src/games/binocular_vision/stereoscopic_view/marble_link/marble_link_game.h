#pragma once

#include "games/binocular_vision/stereoscopic_view/components/depth_board_game.h"
#include "games/binocular_vision/stereoscopic_view/marble_link/components/board.h"

#include <memory>
#include <vector>

namespace marble_link {

// "连棋": move a marble through empty cells to an empty cell; five or more of
// one depth in a row or a column through it clear and score, any other move
// brings three new marbles, whose own lines clear without score. A full board
// ends the game. It tells its screen its score, whether it plays and its
// states; "showDialog:..." asks for the result card. The marbles' places and
// depths come from the generator of its services.
//
// A move runs as a sequence that the game's own update drives, so nothing of
// it outlives the game and time comes only from the frames.
class MarbleLinkGame : public stereoscopic_view::DepthBoardGame {
public:
    static constexpr double kRemovalWait = 0.25; // s from a removal's request to the removal
    static constexpr int kNewMarbles = 3;

    MarbleLinkGame(ScreenServices services, stereoscopic_view::PlayCallbacks callbacks);

    void update(double dt) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void start();
    void reset();

    Board& board() const { return *board_; }
    const MarblePtr& selectedMarble() const { return selectedMarble_; }

    int score = 0;

private:
    enum class Step { idle, moveQueued, gliding, removing };
    // What follows a removal.
    enum class Then { endOfMove, sweep };

    void newBoard() override;
    void askRemoval(std::vector<Cell> cells, Then then);
    // The sweep over the whole board after new marbles: the first line found is
    // removed and the sweep starts again once it is gone.
    void checkAll();
    void endOfMove();
    void finishSequence();
    void gameOver();
    void select(const MarblePtr& marble);

    std::shared_ptr<Board> board_;
    MarblePtr selectedMarble_;

    // The running move, bound to the board it began on.
    Step step_ = Step::idle;
    std::shared_ptr<Board> sequenceBoard_;
    MarblePtr moving_;
    Cell target_{0, 0};
    std::vector<Cell> removal_;
    Then then_ = Then::endOfMove;
    double waited_ = 0;
};

} // namespace marble_link
