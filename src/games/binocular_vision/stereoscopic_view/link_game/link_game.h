#pragma once

#include "games/binocular_vision/stereoscopic_view/components/depth_board_game.h"
#include "games/binocular_vision/stereoscopic_view/link_game/components/board.h"

#include <QString>
#include <memory>
#include <vector>

namespace link_game {

// "连连看": swap two neighbouring balls so that three or more of one depth
// line up; runs clear, the balls above fall, the holes refill and new runs
// clear in cascade. The game ends when no swap can make a run. It tells its
// screen whether it plays and its states; "showDialog:..." asks for the end
// dialog. The balls' depths come from the generator of its services.
//
// A swap and its cascade run as a sequence that the game's own update drives,
// so nothing of it outlives the game and time comes only from the frames.
class LinkGame : public stereoscopic_view::DepthBoardGame {
public:
    static constexpr double kClearWait = 0.5; // s before each pass removes its balls
    // What the end dialog reads.
    static inline const QString kEndNotice = QStringLiteral("训练结束\n无法形成新的消除");

    LinkGame(ScreenServices services, stereoscopic_view::PlayCallbacks callbacks);

    void update(double dt) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void start();
    void reset();

    Board& board() const { return *board_; }
    const BallPtr& selectedBall() const { return selectedBall_; }

private:
    enum class Step { idle, swapQueued, swapping, swappingBack, clearing, dropping };

    void newBoard() override;
    // The next pass of the cascade, or its end: the move test and, without a move, the end.
    void nextPass();
    void finishSequence();
    void gameOver();

    std::shared_ptr<Board> board_;
    BallPtr selectedBall_;

    // The running sequence, bound to the board it began on.
    Step step_ = Step::idle;
    std::shared_ptr<Board> sequenceBoard_;
    BallPtr first_;
    BallPtr second_;
    std::vector<BallPtr> pending_; // the pass's run, or the falling balls
    double waited_ = 0;
};

} // namespace link_game
