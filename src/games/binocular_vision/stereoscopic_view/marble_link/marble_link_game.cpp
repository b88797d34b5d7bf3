#include "games/binocular_vision/stereoscopic_view/marble_link/marble_link_game.h"

#include "engine/events/tap_events.h"
#include "game_audio/sound_play_helper.h"

namespace marble_link {

MarbleLinkGame::MarbleLinkGame(MarbleLinkCallbacks callbacks)
    : callbacks_(std::move(callbacks)),
      random_(std::make_shared<std::mt19937>(callbacks_.seed ? *callbacks_.seed : std::random_device{}()))
{
}

GameSoundInterface& MarbleLinkGame::sound() const
{
    return callbacks_.sound ? *callbacks_.sound : SoundPlayHelper::instance();
}

std::optional<QFuture<void>> MarbleLinkGame::onLoad()
{
    newBoard();
    return std::nullopt;
}

void MarbleLinkGame::newBoard()
{
    const pyrix::Vec2 now(size().x(), size().y());
    const double side = Board::marbleSide(now);
    if (!pictures_ || pictures_->side() != side)
        pictures_ = std::make_shared<stereoscopic_view::DepthPictures>(
            kPicture, side,
            std::vector<double>{separation(MarbleDepth::inPlane), separation(MarbleDepth::middle),
                                separation(MarbleDepth::deep)});
    board_ = std::make_shared<Board>(bean, now, pictures_, [random = random_](int bound) {
        return std::uniform_int_distribution<int>(0, bound - 1)(*random);
    });
    add(board_);
    board_->initialize();
}

void MarbleLinkGame::select(const MarblePtr& marble)
{
    if (selectedMarble_)
        selectedMarble_->isSelected = false;
    selectedMarble_ = marble;
    if (marble)
        marble->isSelected = true;
}

bool MarbleLinkGame::onTapDown(pyrix::TapDownEvent& event)
{
    if (!isPlaying || isProcessing || board_->isAnyMarbleMoving())
        return true;
    // Through the board's own layout, which stays that of the size it was made for.
    const std::optional<Cell> cell = board_->cellAt(event.canvasPosition());
    if (!cell)
        return true;
    if (const MarblePtr tapped = board_->marbleAt(*cell)) {
        select(tapped);
        return true;
    }
    if (!selectedMarble_)
        return true;
    const Cell from{int(selectedMarble_->gridPosition.y()), int(selectedMarble_->gridPosition.x())};
    if (board_->findPath(from, *cell).empty()) {
        sound().playFailedLowSound();
        select(nullptr);
        return true;
    }
    isProcessing = true;
    moving_ = selectedMarble_;
    select(nullptr);
    sound().playMoveSound();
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
        if (!board_->moveMarble(moving_, target_)) {
            finishSequence();
            break;
        }
        step_ = Step::gliding;
        break;
    case Step::gliding: {
        if (moving_->isMoving)
            break;
        std::vector<Cell> line = board_->checkMatches(target_.row, target_.column);
        if (line.empty()) {
            for (int i = 0; i < kNewMarbles; ++i)
                board_->addRandomMarble();
            checkAll();
            break;
        }
        score += int(line.size());
        if (callbacks_.onScoreChange)
            callbacks_.onScoreChange(score);
        askRemoval(std::move(line), Then::endOfMove);
        break;
    }
    case Step::removing:
        waited_ += dt;
        if (waited_ < kRemovalWait)
            break;
        board_->removeMarbles(removal_);
        sound().playSuccessSound();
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
    waited_ = 0;
    step_ = Step::removing;
}

void MarbleLinkGame::checkAll()
{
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
    finishSequence();
    if (full)
        gameOver();
}

void MarbleLinkGame::finishSequence()
{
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
    if (callbacks_.onScoreChange)
        callbacks_.onScoreChange(0);
    if (callbacks_.onPlayingChange)
        callbacks_.onPlayingChange(true);
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(QStringLiteral("训练开始"));
}

void MarbleLinkGame::gameOver()
{
    isPlaying = false;
    if (callbacks_.onPlayingChange)
        callbacks_.onPlayingChange(false);
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(QStringLiteral("showDialog:本轮结束\n得分: ") + QString::number(score));
}

void MarbleLinkGame::reset()
{
    isPlaying = false;
    score = 0;
    board_->removeAllMarbles();
    select(nullptr);
    remove(board_);
    newBoard();
    if (callbacks_.onScoreChange)
        callbacks_.onScoreChange(0);
    if (callbacks_.onPlayingChange)
        callbacks_.onPlayingChange(false);
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(QStringLiteral("准备开始"));
}

} // namespace marble_link
