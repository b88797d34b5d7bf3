/*
 * Runs the "连棋" rules over a Board. A tap selects a marble or queues a move; update then advances
 * one step per frame: moveQueued, gliding, removing (repeated through checkAll's sweep) and back
 * to idle. isProcessing blocks taps while a sequence runs, and sequenceBoard_ ties the sequence to
 * the board it began on, so reset's new board drops it.
 */
#include "games/binocular_vision/stereoscopic_view/marble_link/marble_link_game.h"

#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/game_dialogs.h"

namespace marble_link {

MarbleLinkGame::MarbleLinkGame(ScreenServices services, stereoscopic_view::PlayCallbacks callbacks)
    : DepthBoardGame(std::move(services), std::move(callbacks))
{
}

void MarbleLinkGame::newBoard()
{
    // The board keeps the layout of this size for its whole life.
    const pyrix::Vec2 now(size().x(), size().y());
    // Pictures go in enum order, which matches the int index each Marble passes for its depth.
    const auto& pictures = picturesFor(Board::marbleSide(now), {separation(MarbleDepth::inPlane),
                                                                separation(MarbleDepth::middle),
                                                                separation(MarbleDepth::deep)});
    // A uniform value in [0, bound − 1], e.g. 0 to 80 for bound 81, drawn from the game's own
    // generator, which is captured by reference.
    board_ = std::make_shared<Board>(bean, now, pictures, [&random = random_](int bound) {
        return std::uniform_int_distribution<int>(0, bound - 1)(random);
    });
    // Added first, because initialize places marbles into the board's parent.
    add(board_);
    board_->initialize();
}

void MarbleLinkGame::select(const MarblePtr& marble)
{
    // The old ring is cleared before the new one is set; select(nullptr) only clears.
    if (selectedMarble_)
        selectedMarble_->isSelected = false;
    selectedMarble_ = marble;
    if (marble)
        marble->isSelected = true;
}

bool MarbleLinkGame::onTapDown(pyrix::TapDownEvent& event)
{
    // Taps are ignored while not playing, during a sequence or during any glide; every tap is
    // reported as handled.
    if (!isPlaying || isProcessing || board_->isAnyMarbleMoving())
        return true;
    // Through the board's own layout, which stays that of the size it was made for.
    const std::optional<Cell> cell = board_->cellAt(event.canvasPosition());
    if (!cell)
        return true;
    // Tapping any marble selects it, even while another is selected.
    if (const MarblePtr tapped = board_->marbleAt(*cell)) {
        select(tapped);
        return true;
    }
    if (!selectedMarble_)
        return true;
    const Cell from{int(selectedMarble_->gridPosition.y()), int(selectedMarble_->gridPosition.x())};
    if (board_->findPath(from, *cell).empty()) {
        services_.soundService().playFailedLowSound();
        select(nullptr);
        return true;
    }
    // Set at once, so taps stay blocked until finishSequence.
    isProcessing = true;
    moving_ = selectedMarble_;
    select(nullptr);
    services_.soundService().playMoveSound();
    // The move begins with the next frame.
    step_ = Step::moveQueued;
    sequenceBoard_ = board_;
    target_ = *cell;
    return true;
}

void MarbleLinkGame::update(double dt)
{
    PyrixGame::update(dt);
    if (step_ == Step::idle)
        return;
    if (sequenceBoard_ != board_) {
        // The board it worked on is gone.
        finishSequence();
        return;
    }
    switch (step_) {
    case Step::idle:
        break;
    case Step::moveQueued:
        // The path is checked again here; if it fails, the sequence ends without new marbles.
        if (!board_->moveMarble(moving_, target_)) {
            finishSequence();
            break;
        }
        step_ = Step::gliding;
        break;
    case Step::gliding: {
        if (moving_->isMoving)
            break;
        // Only lines through the target cell count for the move.
        std::vector<Cell> line = board_->checkMatches(target_.row, target_.column);
        if (line.empty()) {
            // A move that clears nothing brings three marbles; the sweep removes any lines they
            // make without scoring them.
            for (int i = 0; i < kNewMarbles; ++i)
                board_->addRandomMarble();
            checkAll();
            break;
        }
        // One point per removed cell: a row of five crossing a column of five at the target scores
        // 9.
        score += int(line.size());
        callbacks_.score(score);
        askRemoval(std::move(line), Then::endOfMove);
        break;
    }
    case Step::removing:
        // Frame time accumulates; at 60 frames per second, 0.25 s is about 15 frames.
        waited_ += dt;
        if (waited_ < kRemovalWait)
            break;
        board_->removeMarbles(removal_);
        services_.soundService().playSuccessSound();
        // After a sweep removal the whole board is swept again for further lines.
        if (then_ == Then::sweep)
            checkAll();
        else
            endOfMove();
        break;
    }
}

void MarbleLinkGame::askRemoval(std::vector<Cell> cells, Then then)
{
    removal_ = std::move(cells);
    then_ = then;
    // Reset so each removal waits the full time.
    waited_ = 0;
    step_ = Step::removing;
}

void MarbleLinkGame::checkAll()
{
    // Row by row; the first cell that lies on a line stops the sweep.
    for (int r = 0; r < Board::kSize; ++r)
        for (int c = 0; c < Board::kSize; ++c) {
            std::vector<Cell> line = board_->checkMatches(r, c);
            if (!line.empty()) {
                // The sweep goes on only once these are gone, or it would find them again.
                askRemoval(std::move(line), Then::sweep);
                return;
            }
        }
    endOfMove();
}

void MarbleLinkGame::endOfMove()
{
    const bool full = board_->isBoardFull();
    // The sequence is cleared before the end is reported, so the card's reset finds no sequence
    // running.
    finishSequence();
    if (full)
        gameOver();
}

void MarbleLinkGame::finishSequence()
{
    // Every sequence field is cleared, and clearing isProcessing lets taps through again.
    step_ = Step::idle;
    sequenceBoard_.reset();
    moving_.reset();
    removal_.clear();
    isProcessing = false;
}

void MarbleLinkGame::start()
{
    isPlaying = true;
    score = 0;
    callbacks_.score(0);
    callbacks_.playing(true);
    callbacks_.state(stereoscopic_view::kStartedState);
}

void MarbleLinkGame::gameOver()
{
    isPlaying = false;
    callbacks_.playing(false);
    // The state carries a notice request with the score, which the screen turns into its end card.
    callbacks_.state(noticeRequest(QStringLiteral("本轮结束\n得分: ") + QString::number(score)));
}

void MarbleLinkGame::reset()
{
    isPlaying = false;
    score = 0;
    // The marbles are children of the board's parent, not of the board, so they are removed first;
    // removing only the board would leave them drawn.
    board_->removeAllMarbles();
    select(nullptr);
    remove(board_);
    // The new board_ no longer matches sequenceBoard_, so update drops any running sequence.
    newBoard();
    callbacks_.score(0);
    callbacks_.playing(false);
    callbacks_.state(stereoscopic_view::kReadyState);
}

} // namespace marble_link
