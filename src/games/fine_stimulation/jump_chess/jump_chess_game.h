#pragma once

#include "engine/components/mixins/drag_callbacks.h"
#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "engine/timer/timer.h"
#include "games/fine_stimulation/jump_chess/components/chess_board.h"
#include "games/fine_stimulation/jump_chess/components/chess_piece.h"
#include "games/fine_stimulation/jump_chess/components/cross_pattern.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace jump_chess {

using PiecePtr = std::shared_ptr<ChessPiece>;

struct JumpChessCallbacks {
    std::function<void(int piecesLeft, int moves)> onScoreUpdate;
    std::function<void(bool won, int piecesLeft)> onGameOver;
};

// Peg solitaire on the 33-hole cross over the raster background: a peg dragged
// over a neighbour into the empty hole beyond removes the neighbour; the game is
// over when no jump is left, won with a single peg. A tap only selects or
// deselects a peg. Board cells are (column, row) as a Vec2.
class JumpChessGame : public pyrix::PyrixGame,
                      public pyrix::TapCallbacks,
                      public pyrix::DragCallbacks,
                      public PlayControl {
public:
    // The sound comes from `services`.
    JumpChessGame(ScreenServices services, JumpChessCallbacks callbacks);
    ~JumpChessGame() override;

    // The cell's side and the peg's radius, fixed at load.
    double cellSize = 0;
    double pieceRadius = 0;

    std::array<std::array<PiecePtr, kBoardCells>, kBoardCells> board{};
    PiecePtr selectedPiece;
    bool isDragging = false;
    int moves = 0;
    std::shared_ptr<ChessBoard> chessBoard;
    int elapsedSeconds = 0;
    std::optional<pyrix::Timer> gameTimer;
    bool isPaused = false;
    bool isPlaying = false;

    std::optional<QFuture<void>> onLoad() override;
    void onGameResize(const pyrix::Vec2& size) override;
    void update(double dt) override;
    void onRemove() override;
    bool onTapDown(pyrix::TapDownEvent& event) override;
    bool onDragStart(pyrix::DragStartEvent& event) override;
    bool onDragUpdate(pyrix::DragUpdateEvent& event) override;
    bool onDragEnd(pyrix::DragEndEvent& event) override;

    void showEmptyBoard();
    void startNewGame();
    // Only the time stands still; the pegs still move.
    void pauseGame() { isPaused = true; }
    void resumeGame() { isPaused = false; }

    // A game stays in play once started, its end included: the board it ended
    // with can be gone on with.
    bool isRunning() const override { return isPlaying; }
    void pause() override { pauseGame(); }
    void resume() override { resumeGame(); }
    void restart() override { startNewGame(); }

    // The board square's top-left corner on the current canvas.
    pyrix::Vec2 boardOrigin();
    pyrix::Vec2 _getPosition(int row, int column);
    std::optional<pyrix::Vec2> _getBoardPosition(const pyrix::Vec2& point);
    bool _isValidMove(const pyrix::Vec2& from, const pyrix::Vec2& to) const;
    int _getRemainingPieces() const;
    PiecePtr pieceAt(const pyrix::Vec2& cell) const;

private:
    void fillBoard(bool emptyCentre);
    void _movePiece(const pyrix::Vec2& from, const pyrix::Vec2& to);
    void _checkGameOver();
    void _createExplosion(const pyrix::Vec2& point);
    void _updateScore();
    void _startGameTimer();
    void selectOnly(const PiecePtr& piece);
    void clearSelection();

    ScreenServices services_;
    JumpChessCallbacks callbacks_;
    std::shared_ptr<PegSprites> sprites_;
};

} // namespace jump_chess
