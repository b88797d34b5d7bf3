/*
 * Runs peg solitaire. board holds a shared ChessPiece per occupied cell, indexed [row][column],
 * and each peg also carries its own (column, row) boardPos; _movePiece rewrites both together.
 * onLoad sizes the cells from the canvas height and lays out a full board, and startNewGame
 * empties the centre and starts the one-second timer. A drag moves the selected peg within the
 * board square and tests the cell under it. On release the jump is committed or the peg snaps
 * back, and each committed jump reports the score and checks whether any jump is left.
 */
#include "games/fine_stimulation/jump_chess/jump_chess_game.h"

#include "engine/events/drag_events.h"
#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace jump_chess {
namespace {

// The four jumps a peg may have, in the order they are tried.
constexpr int kJumps[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};

// Rounds a Vec2 coordinate to a cell index, so 2.9999 still reads as 3.
int cellIndex(double value) { return int(std::lround(value)); }

} // namespace

JumpChessGame::JumpChessGame(ScreenServices services, JumpChessCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks))
{
}

JumpChessGame::~JumpChessGame() = default;

std::optional<QFuture<void>> JumpChessGame::onLoad()
{
    // The board takes 70% of the canvas height: a 500-high canvas gives 50-pixel cells and
    // 21-pixel pegs.
    cellSize = 0.7 * size().y() / kBoardCells;
    pieceRadius = cellSize / 2 - 4;
    sprites_ = std::make_shared<PegSprites>(pieceRadius);
    add(std::make_shared<raster::RasterComponent>(*this));
    chessBoard = std::make_shared<ChessBoard>(boardOrigin(), cellSize);
    add(chessBoard);
    // A full board with no timer is shown until startNewGame is called.
    showEmptyBoard();
    return std::nullopt;
}

void JumpChessGame::onGameResize(const pyrix::Vec2& canvas)
{
    PyrixGame::onGameResize(canvas);
    // Sizes stay as loaded; the board and the pegs follow the centre of the
    // canvas, where taps and drops are looked up. A dragged peg stays with the pointer.
    if (!chessBoard)
        return;
    chessBoard->setPosition(boardOrigin());
    for (int row = 0; row < kBoardCells; ++row)
        for (int column = 0; column < kBoardCells; ++column) {
            const PiecePtr& piece = board[row][column];
            if (piece && !(isDragging && piece == selectedPiece))
                piece->setPosition(_getPosition(row, column));
        }
}

void JumpChessGame::update(double dt)
{
    PyrixGame::update(dt);
    // gameTimer is a plain member rather than an added component, so it is ticked from here.
    if (gameTimer)
        gameTimer->update(dt);
}

void JumpChessGame::onRemove()
{
    if (gameTimer)
        gameTimer->stop();
}

pyrix::Vec2 JumpChessGame::boardOrigin()
{
    const pyrix::Vec2& canvas = size();
    // Centres the 7-cell square by going 3.5 cells each way from the canvas centre; a canvas of
    // (800, 500) with 50-pixel cells gives (225, 75).
    return {canvas.x() / 2 - 3.5 * cellSize, canvas.y() / 2 - 3.5 * cellSize};
}

pyrix::Vec2 JumpChessGame::_getPosition(int row, int column)
{
    const pyrix::Vec2 origin = boardOrigin();
    // The cell centre lies half a cell in from the cell's top-left corner.
    return {origin.x() + (column + 0.5) * cellSize, origin.y() + (row + 0.5) * cellSize};
}

std::optional<pyrix::Vec2> JumpChessGame::_getBoardPosition(const pyrix::Vec2& point)
{
    const pyrix::Vec2 origin = boardOrigin();
    // floor rather than truncation keeps points just left of or above the board negative, so they
    // are rejected.
    const int column = int(std::floor((point.x() - origin.x()) / cellSize));
    const int row = int(std::floor((point.y() - origin.y()) / cellSize));
    if (column < 0 || column >= kBoardCells || row < 0 || row >= kBoardCells)
        return std::nullopt;
    // Returned as (column, row) to match boardPos; a corner cell passes here, but pieceAt finds no
    // peg placed there.
    return pyrix::Vec2(column, row);
}

PiecePtr JumpChessGame::pieceAt(const pyrix::Vec2& cell) const
{
    const int column = cellIndex(cell.x());
    const int row = cellIndex(cell.y());
    if (column < 0 || column >= kBoardCells || row < 0 || row >= kBoardCells)
        return nullptr;
    return board[row][column];
}

bool JumpChessGame::_isValidMove(const pyrix::Vec2& from, const pyrix::Vec2& to) const
{
    const int c1 = cellIndex(from.x()), r1 = cellIndex(from.y());
    const int c2 = cellIndex(to.x()), r2 = cellIndex(to.y());
    // Both ends must be holes; isHole also checks the bounds, which keeps the board indices below
    // inside the array.
    if (!isHole(r1, c1) || !isHole(r2, c2))
        return false;
    if (board[r2][c2])
        return false;
    // Only orthogonal two-cell jumps count: column 3 row 1 to column 3 row 3 passes, column 3 row
    // 1 to column 5 row 3 does not.
    const bool straight = (std::abs(r2 - r1) == 2 && c2 == c1) || (r2 == r1 && std::abs(c2 - c1) == 2);
    if (!straight)
        return false;
    // The midpoint index is exact because the ends differ by 2 along one axis, and a jump needs a
    // peg there to capture.
    return board[(r1 + r2) / 2][(c1 + c2) / 2] != nullptr;
}

void JumpChessGame::fillBoard(bool emptyCentre)
{
    // Old pegs are removed from the game before their cells are cleared, so a refill leaves no
    // stale components behind.
    for (auto& row : board)
        for (PiecePtr& piece : row) {
            if (piece)
                remove(piece);
            piece.reset();
        }
    for (int row = 0; row < kBoardCells; ++row)
        for (int column = 0; column < kBoardCells; ++column) {
            // Every hole gets a peg except the centre in a real game: 32 pegs, against 33 on the
            // preview board.
            if (!isHole(row, column) || (emptyCentre && row == kCentre && column == kCentre))
                continue;
            board[row][column] =
                std::make_shared<ChessPiece>(pyrix::Vec2(column, row), _getPosition(row, column), sprites_);
            add(board[row][column]);
        }
}

void JumpChessGame::showEmptyBoard()
{
    fillBoard(false);
    selectedPiece.reset();
    isDragging = false;
    isPaused = true;
    isPlaying = false;
}

void JumpChessGame::startNewGame()
{
    fillBoard(true);
    moves = 0;
    selectedPiece.reset();
    isDragging = false;
    elapsedSeconds = 0;
    isPlaying = true;
    isPaused = false;
    // The timer restarts before the first score report, which shows 32 pegs and 0 moves.
    _startGameTimer();
    _updateScore();
}

void JumpChessGame::_startGameTimer()
{
    if (gameTimer)
        gameTimer->stop();
    // A repeating one-second timer. Each tick counts a second unless paused and reports the score,
    // so the screen can refresh its time.
    gameTimer.emplace(
        1.0,
        [this] {
            if (isPaused)
                return;
            ++elapsedSeconds;
            if (callbacks_.onScoreUpdate)
                callbacks_.onScoreUpdate(_getRemainingPieces(), moves);
        },
        true);
}

int JumpChessGame::_getRemainingPieces() const
{
    int count = 0;
    for (const auto& row : board)
        for (const PiecePtr& piece : row)
            count += piece != nullptr;
    return count;
}

void JumpChessGame::_updateScore()
{
    if (callbacks_.onScoreUpdate)
        callbacks_.onScoreUpdate(_getRemainingPieces(), moves);
}

void JumpChessGame::clearSelection()
{
    if (selectedPiece)
        selectedPiece->unselect();
    selectedPiece.reset();
}

void JumpChessGame::selectOnly(const PiecePtr& piece)
{
    clearSelection();
    piece->select();
    selectedPiece = piece;
}

bool JumpChessGame::onTapDown(pyrix::TapDownEvent& event)
{
    const std::optional<pyrix::Vec2> cell = _getBoardPosition(event.canvasPosition());
    const PiecePtr piece = cell ? pieceAt(*cell) : nullptr;
    // Tapping empty space or the peg already selected clears the selection; tapping any other peg
    // moves the selection to it.
    if (!piece || piece == selectedPiece)
        clearSelection();
    else
        selectOnly(piece);
    return true;
}

bool JumpChessGame::onDragStart(pyrix::DragStartEvent& event)
{
    const std::optional<pyrix::Vec2> cell = _getBoardPosition(event.canvasPosition());
    const PiecePtr piece = cell ? pieceAt(*cell) : nullptr;
    // A drag that starts away from a peg leaves isDragging false, so the update and end of that
    // drag are ignored.
    if (!piece)
        return true;
    selectOnly(piece);
    isDragging = true;
    return true;
}

bool JumpChessGame::onDragUpdate(pyrix::DragUpdateEvent& event)
{
    if (!isDragging || !selectedPiece)
        return true;
    const pyrix::Vec2 origin = boardOrigin();
    const double side = kBoardCells * cellSize;
    const pyrix::Vec2& pointer = event.canvasPosition();
    // The peg follows the pointer but is clamped to the board square, so it never leaves the
    // board.
    selectedPiece->setPosition({std::clamp(pointer.x(), origin.x(), origin.x() + side),
                                std::clamp(pointer.y(), origin.y(), origin.y() + side)});
    const std::optional<pyrix::Vec2> cell = _getBoardPosition(selectedPiece->position());
    // Checked again on every pointer move: green while the cell under the peg's centre would
    // accept the jump, red otherwise.
    selectedPiece->isValidTarget = cell && _isValidMove(selectedPiece->boardPos, *cell);
    return true;
}

bool JumpChessGame::onDragEnd(pyrix::DragEndEvent&)
{
    if (!isDragging || !selectedPiece)
        return true;
    const PiecePtr piece = selectedPiece;
    const std::optional<pyrix::Vec2> cell = _getBoardPosition(piece->position());
    if (cell && _isValidMove(piece->boardPos, *cell))
        _movePiece(piece->boardPos, *cell);
    else
        piece->setPosition(_getPosition(cellIndex(piece->boardPos.y()), cellIndex(piece->boardPos.x())));
    // The peg is deselected either way, which also clears the valid flag for the next selection.
    piece->unselect();
    selectedPiece.reset();
    isDragging = false;
    return true;
}

void JumpChessGame::_movePiece(const pyrix::Vec2& from, const pyrix::Vec2& to)
{
    const int c1 = cellIndex(from.x()), r1 = cellIndex(from.y());
    const int c2 = cellIndex(to.x()), r2 = cellIndex(to.y());
    // Taken by reference so that resetting it clears the board cell itself.
    PiecePtr& middle = board[(r1 + r2) / 2][(c1 + c2) / 2];
    if (middle) {
        _createExplosion(middle->position());
        remove(middle);
        middle.reset();
    }
    PiecePtr moving = std::move(board[r1][c1]);
    board[r1][c1].reset();
    if (moving) {
        moving->setPosition(_getPosition(r2, c2));
        moving->boardPos = pyrix::Vec2(c2, r2);
    }
    board[r2][c2] = std::move(moving);
    ++moves;
    _updateScore();
    // Game over is checked only after a jump, so a fresh board never ends on its own.
    _checkGameOver();
}

void JumpChessGame::_createExplosion(const pyrix::Vec2& point)
{
    services_.soundService().playSuccessSound();
    add(std::make_shared<FireworkEffect>(point, pyrix::Vec2(0, 0)));
}

void JumpChessGame::_checkGameOver()
{
    int pieces = 0;
    bool canMove = false;
    for (int row = 0; row < kBoardCells; ++row)
        for (int column = 0; column < kBoardCells; ++column) {
            if (!board[row][column])
                continue;
            ++pieces;
            for (const auto& jump : kJumps)
                canMove = canMove ||
                          _isValidMove(pyrix::Vec2(column, row), pyrix::Vec2(column + jump[0], row + jump[1]));
        }
    // Won only with exactly one peg left; any other count ends the game as a loss with that count.
    if (!canMove && callbacks_.onGameOver)
        callbacks_.onGameOver(pieces == 1, pieces);
}

} // namespace jump_chess
