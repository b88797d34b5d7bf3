/*
 * Runs the swap-and-match game. Taps select and swap tiles, and each later step waits for a timer
 * or a board completion callback, so animations finish before the next step begins. isProcessing
 * is raised from a swap until the clearing passes find no run, and taps, start and reset are
 * ignored while it holds. Each clearing pass removes the runs, lets the tiles drop, refills the
 * board and calls itself again. When no run is left, the pass checks for valid moves and may end
 * the game.
 */
#include "games/visual_skills/animal_link/animal_link_game.h"

#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/game_dialogs.h"
#include "games/raster/raster_component.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace animal_link {

AnimalLinkGame::AnimalLinkGame(ScreenServices services, AnimalLinkCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

std::optional<QFuture<void>> AnimalLinkGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    newBoard();
    return std::nullopt;
}

void AnimalLinkGame::newBoard()
{
    board = std::make_shared<Board>(size(), pictures_, timers_, random_);
    add(board);
    board->initialize();
}

void AnimalLinkGame::onRemove()
{
    // Pending timers are cancelled before the base class handles the removal.
    timers_.cancelAll();
    PyrixGame::onRemove();
}

void AnimalLinkGame::render(QPainter& canvas)
{
    // The sky is rebuilt only when the canvas size, rounded up to whole pixels, changes.
    const QSize canvasSize(qCeil(size().x()), qCeil(size().y()));
    if (sky_.size() != canvasSize) {
        // Drawn once per size; a gradient fill in every frame costs more than the
        // blit, and an opaque format is copied rather than blended.
        sky_ = QImage(canvasSize, QImage::Format_RGB32);
        QPainter painter(&sky_);
        QLinearGradient gradient(0, 0, 0, canvasSize.height());
        gradient.setColorAt(0, QColor::fromRgba(kSkyTop));
        gradient.setColorAt(1, QColor::fromRgba(kSkyBottom));
        painter.fillRect(sky_.rect(), gradient);
    }
    canvas.drawImage(QPointF(0, 0), sky_);
    PyrixGame::render(canvas);
}

void AnimalLinkGame::setPlaying(bool playing)
{
    isPlaying = playing;
    if (callbacks_.onPlayingChanged)
        callbacks_.onPlayingChanged(playing);
}

TilePtr AnimalLinkGame::tileAt(const pyrix::Vec2& point) const
{
    if (!board)
        return nullptr;
    // The code uses floor rather than truncation, so a point just left of or above the board is
    // rejected rather than mapped to cell 0: with left at 100 and cellSize 50, x = 97 gives
    // floor(-0.06) = -1.
    const int column = int(std::floor((point.x() - board->left()) / board->cellSize));
    const int row = int(std::floor((point.y() - board->top()) / board->cellSize));
    if (column < 0 || column >= Board::kSide || row < 0 || row >= Board::kSide)
        return nullptr;
    return board->grid[row][column];
}

bool AnimalLinkGame::onTapDown(pyrix::TapDownEvent& event)
{
    // Taps are swallowed, returning true, while not playing, during a swap or cascade, or while
    // any tile is still gliding.
    if (!isPlaying || isProcessing || !board || board->isAnyAnimalMoving())
        return true;
    const TilePtr tapped = tileAt(event.canvasPosition());
    if (!tapped)
        return true;
    if (!selectedTile) {
        selectedTile = tapped;
        tapped->isSelected = true;
        return true;
    }
    // A tap on a neighbour of the selection starts a swap. isProcessing is raised at once, so
    // later taps are ignored until the swap and its cascade settle.
    if (Board::areAdjacent(*selectedTile, *tapped)) {
        isProcessing = true;
        TilePtr first = selectedTile;
        first->isSelected = false;
        selectedTile = nullptr;
        // Right after this event, as its own step.
        timers_.after(0, [this, first, tapped] { swapSequence(first, tapped); });
        return true;
    }
    // Any other tap moves the selection to the tapped tile, with a failure sound.
    services_.soundService().playFailedLowSound();
    selectedTile->isSelected = false;
    selectedTile = tapped;
    tapped->isSelected = true;
    return true;
}

void AnimalLinkGame::swapSequence(TilePtr first, TilePtr second)
{
    services_.soundService().playMoveSound();
    // Once the swap animation ends, a swap that made a run starts the cascade. Otherwise the tiles
    // are swapped back, and isProcessing clears only after that return move finishes.
    board->swapAnimals(first, second, [this, first, second] {
        if (!board->checkMatches().empty()) {
            processMatches([this] { isProcessing = false; });
            return;
        }
        services_.soundService().playFailedLowSound();
        board->swapAnimals(second, first, [this] { isProcessing = false; });
    });
}

void AnimalLinkGame::processMatches(std::function<void()> then)
{
    // The flag is raised here as well because start calls this directly, so taps also wait for the
    // first cascade.
    isProcessing = true;
    clearingPass(std::move(then));
}

void AnimalLinkGame::clearingPass(std::function<void()> then)
{
    std::vector<TilePtr> tiles = board->checkMatches();
    // When no run is left, the cascade ends. isProcessing drops first, and a board with no valid
    // move ends the game before then runs.
    if (tiles.empty()) {
        isProcessing = false;
        if (!board->hasValidMoves())
            gameOver();
        if (then)
            then();
        return;
    }
    // Each stage continues in the board's completion callback: remove, play the success sound,
    // drop, refill, then run another pass. Runs made by falling tiles therefore clear in turn, and
    // then is moved down the chain so it runs only once, at the end.
    board->removeAnimals(std::move(tiles), [this, then = std::move(then)]() mutable {
        services_.soundService().playSuccessSound();
        board->dropAnimals([this, then = std::move(then)]() mutable {
            board->fillEmptySpaces();
            clearingPass(std::move(then));
        });
    });
}

void AnimalLinkGame::gameOver()
{
    setPlaying(false);
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(noticeRequest(QStringLiteral("训练结束\n无法形成新的消除")));
}

void AnimalLinkGame::start()
{
    // Ignored while a swap or cascade is running.
    if (isProcessing)
        return;
    setPlaying(true);
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(QStringLiteral("训练开始"));
    // Clears any runs the board was dealt with. The game can end at once if no valid move exists.
    processMatches();
}

void AnimalLinkGame::reset()
{
    if (isProcessing)
        return;
    isPlaying = false;
    timers_.newRound();
    if (board) {
        // Each tile is detached from its parent and its grid slot is nulled before the board
        // itself is removed.
        for (auto& row : board->grid) {
            for (TilePtr& tile : row) {
                if (tile)
                    tile->removeFromParent();
                tile = nullptr;
            }
        }
    }
    // The selection is dropped so that no tile of the old board stays selected.
    if (selectedTile)
        selectedTile->isSelected = false;
    selectedTile = nullptr;
    if (board)
        remove(board);
    newBoard();
    // reset leaves the game playing on the new board without running the cascade. restart follows
    // reset with start, which runs it.
    setPlaying(true);
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(QStringLiteral("训练开始"));
}

void AnimalLinkGame::restart()
{
    reset();
    start();
}

} // namespace animal_link
