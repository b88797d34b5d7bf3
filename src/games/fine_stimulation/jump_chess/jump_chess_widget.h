#pragma once

#include "games/fine_stimulation/jump_chess/jump_chess_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

class StrokeText;

namespace jump_chess {

// The screen of "智力棋": the board over the raster, the time, the pegs left and
// the moves in the left bar above the help button, the hint at the top, and the
// instructions and result cards.
class JumpChessWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit JumpChessWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    ~JumpChessWidget() override;

    JumpChessGame& game() const { return *game_; }
    int piecesLeft() const { return piecesLeft_; }
    int moves() const { return moves_; }
    StrokeText* timeText() const { return timeText_; }
    StrokeText* piecesText() const { return piecesText_; }
    StrokeText* movesText() const { return movesText_; }

    void _showTutorial();
    void _showGameOverDialog(bool won, int piecesLeft);

protected:
    void afterFirstFrame() override { _showTutorial(); }

private:
    void showScore();

    std::shared_ptr<JumpChessGame> game_;
    int piecesLeft_ = 0;
    int moves_ = 0;
    StrokeText* timeText_ = nullptr;
    StrokeText* piecesText_ = nullptr;
    StrokeText* movesText_ = nullptr;
};

} // namespace jump_chess
