/*
 * Plays the swap-and-match game as a state machine driven by update. A tap on a neighbour of the
 * selected ball queues a swap, and each frame advances through swapping, swapping back, clearing
 * and dropping until no run is left. sequenceBoard_ ties a running sequence to the board it
 * started on, so replacing the board in reset aborts the sequence on the next frame. isProcessing
 * blocks taps and start while a sequence runs.
 */
#include "games/binocular_vision/stereoscopic_view/link_game/link_game.h"

#include "common/extensions/string_ext.h"
#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/game_dialogs.h"

namespace link_game {

LinkGame::LinkGame(ScreenServices services, stereoscopic_view::PlayCallbacks callbacks)
    : DepthBoardGame(std::move(services), std::move(callbacks))
{
}

void LinkGame::newBoard()
{
    const pyrix::Vec2 now(size().x(), size().y());
    const double side = Board::ballSide(now);
    // The three separations match Ball::separation for inPlane, middle and deep.
    const auto& pictures = picturesFor(side, {0, 0.25 * side, 0.5 * side});
    // random_ is captured by reference, so each new ball draws from the game's generator.
    board_ = std::make_shared<Board>(bean, now, pictures, [&random = random_] {
        return BallDepth(std::uniform_int_distribution<int>(0, kDepthCount - 1)(random));
    });
    add(board_);
    board_->initialize();
}

bool LinkGame::onTapDown(pyrix::TapDownEvent& event)
{
    // Taps are ignored until a sequence ends and every ball has stopped.
    if (!isPlaying || isProcessing || board_->isAnyBallMoving())
        return true;
    // Through the board's own layout, which stays that of the size it was made for.
    const std::optional<Cell> cell = board_->cellAt(event.canvasPosition());
    if (!cell)
        return true;
    const BallPtr tapped = board_->ballAt(*cell);
    if (!tapped)
        return true;
    if (selectedBall_ && Board::areAdjacent(selectedBall_->gridPosition, tapped->gridPosition)) {
        isProcessing = true;
        selectedBall_->isSelected = false;
        // The swap begins with the next frame.
        step_ = Step::swapQueued;
        sequenceBoard_ = board_;
        first_ = std::exchange(selectedBall_, nullptr);
        second_ = tapped;
        return true;
    }
    if (selectedBall_) {
        // A second tap that is not adjacent plays the failure sound and moves the selection.
        services_.soundService().playFailedLowSound();
        selectedBall_->isSelected = false;
    }
    selectedBall_ = tapped;
    tapped->isSelected = true;
    return true;
}

void LinkGame::update(double dt)
{
    PyrixGame::update(dt);
    if (step_ == Step::idle)
        return;
    if (sequenceBoard_ != board_) {
        // The board it worked on is gone.
        finishSequence();
        return;
    }
    Board& board = *board_;
    switch (step_) {
    case Step::idle:
        break;
    case Step::swapQueued:
        services_.soundService().playMoveSound();
        board.swapBalls(first_, second_);
        step_ = Step::swapping;
        break;
    case Step::swapping:
        // Matches are checked only once both balls have reached their new cells.
        if (first_->isMoving || second_->isMoving)
            break;
        pending_ = board.checkMatches();
        if (!pending_.empty()) {
            step_ = Step::clearing;
            waited_ = 0;
            break;
        }
        services_.soundService().playFailedLowSound();
        board.swapBalls(first_, second_);
        step_ = Step::swappingBack;
        break;
    case Step::swappingBack:
        if (!first_->isMoving && !second_->isMoving)
            finishSequence();
        break;
    case Step::clearing:
        waited_ += dt;
        // The dt values are summed until kClearWait seconds pass, and only then is the run
        // removed.
        if (waited_ < kClearWait)
            break;
        board.removeBalls(pending_);
        services_.soundService().playSuccessSound();
        pending_ = board.dropBalls();
        step_ = Step::dropping;
        // Falls through so the dropped balls are checked in this same frame.
        [[fallthrough]];
    case Step::dropping:
        for (const BallPtr& ball : pending_)
            if (ball->isMoving)
                return;
        // Only the dropped balls are waited for, since refill balls appear in place; nextPass then
        // looks for cascades.
        board.fillEmptySpaces();
        nextPass();
        break;
    }
}

void LinkGame::nextPass()
{
    pending_ = board_->checkMatches();
    if (!pending_.empty()) {
        step_ = Step::clearing;
        waited_ = 0;
        return;
    }
    // The sequence ends before gameOver, so isProcessing is already false when play stops.
    const bool canMove = board_->hasValidMoves();
    finishSequence();
    if (!canMove)
        gameOver();
}

void LinkGame::finishSequence()
{
    step_ = Step::idle;
    sequenceBoard_.reset();
    first_.reset();
    second_.reset();
    pending_.clear();
    isProcessing = false;
}

void LinkGame::start()
{
    if (isProcessing) {
        StringExt::toast(QStringLiteral("正在消除中...请稍后"));
        return;
    }
    isPlaying = true;
    callbacks_.playing(true);
    callbacks_.state(stereoscopic_view::kStartedState);
    // The runs the board began with clear now, pass by pass.
    isProcessing = true;
    // Binding the board keeps update's board check from aborting this pass. If the board starts
    // with no runs, nextPass ends the sequence at once and may end the game when no swap is left.
    sequenceBoard_ = board_;
    nextPass();
}

void LinkGame::gameOver()
{
    isPlaying = false;
    callbacks_.playing(false);
    callbacks_.state(noticeRequest(kEndNotice));
}

void LinkGame::reset()
{
    isPlaying = false;
    // The old board's balls are removed and their cells emptied before the board itself leaves.
    for (auto& row : board_->grid)
        for (BallPtr& ball : row)
            if (ball) {
                board_->remove(ball);
                ball.reset();
            }
    if (selectedBall_)
        selectedBall_->isSelected = false;
    selectedBall_.reset();
    // A running sequence still points at the old board. On the next frame update sees the mismatch
    // and finishes the sequence, which clears isProcessing.
    remove(board_);
    newBoard();
    callbacks_.playing(false);
    callbacks_.state(stereoscopic_view::kReadyState);
}

} // namespace link_game
