/*
 * Runs one jigsaw round at a time. initializeGame removes the previous round's components and
 * picks a random picture. It then lays out the board, the reference and the scattered tiles from
 * the game's size, and decodes the picture once for all of them. A drag picks the topmost tile
 * under the pointer and moves it by the pointer's deltas. On release the tile snaps if it is close
 * to its target, and checkCompletion then tests every tile, marks the solve, schedules fireworks
 * and reports it. nextPuzzle clears the drag and completion state and builds a fresh round.
 */
#include "games/visual_skills/puzzle/puzzle_game.h"

#include "common/log.h"
#include "common/utils/asset_bundle.h"
#include "engine/events/drag_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"
#include "games/visual_skills/components/visual_skills_states.h"

#include <algorithm>

namespace puzzle {

const QStringList PuzzleGame::imagePaths = {
    QStringLiteral("assets/jigsaw_puzzle/img_1.webp"),  QStringLiteral("assets/jigsaw_puzzle/img_3.webp"),
    QStringLiteral("assets/jigsaw_puzzle/img_4.webp"),  QStringLiteral("assets/jigsaw_puzzle/img_5.webp"),
    QStringLiteral("assets/jigsaw_puzzle/img_6.webp"),  QStringLiteral("assets/jigsaw_puzzle/img_7.webp"),
    QStringLiteral("assets/jigsaw_puzzle/img_8.webp"),  QStringLiteral("assets/jigsaw_puzzle/img_9.webp"),
    QStringLiteral("assets/jigsaw_puzzle/img_10.webp"), QStringLiteral("assets/jigsaw_puzzle/img_11.webp"),
    QStringLiteral("assets/jigsaw_puzzle/img_12.webp"),
};

PuzzleGame::PuzzleGame(ScreenServices services, PuzzleCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

// Uses the same generator as the picture choice and the tile shuffle, so all of the round's
// randomness comes from the one seeded source.
double PuzzleGame::uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

std::optional<QFuture<void>> PuzzleGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    initializeGame();
    return std::nullopt;
}

void PuzzleGame::onRemove()
{
    // Pending firework bursts are cancelled before the base removal runs.
    timers_.cancelAll();
    PyrixGame::onRemove();
}

void PuzzleGame::onDispose() { components.clear(); }

// components records everything a round adds, so the next round can remove exactly those. The
// raster component from onLoad goes through add directly and therefore survives every round.
void PuzzleGame::addComponent(const pyrix::ComponentPtr& component)
{
    components.push_back(component);
    add(component);
}

void PuzzleGame::initializeGame()
{
    pieces.clear();
    for (const pyrix::ComponentPtr& component : components)
        remove(component);
    components.clear();

    currentImagePath = imagePaths.at(std::uniform_int_distribution<int>(0, int(imagePaths.size()) - 1)(random_));
    const double w = size().x();
    const double h = size().y();
    // On a 1000 × 600 game: a = min(500, 480) = 480, t = 60, l = 150, c = min(192, 180) = 180, and
    // on a 2 grid o = 240. The board spans x 150–630, and the reference sits 180 px square at
    // (650, 60).
    const double a = std::min(0.5 * w, 0.8 * h);
    const double t = (h - a) / 2;
    const double l = 0.15 * w;
    const double c = std::min(0.4 * a, 0.3 * h);
    const double o = a / gridSize;

    // One decode for the reference and every tile of this puzzle.
    ++decodes_;
    const AssetBundle::DecodedImage decoded = AssetBundle::image(currentImagePath);
    // A failed decode is only logged and the round still builds. The reference and every tile then
    // receive a null picture and draw nothing.
    if (decoded.image.isNull())
        printLine(QStringLiteral("图片加载失败: ") + decoded.error);

    referenceImage = std::make_shared<ReferenceImage>(currentImagePath, pyrix::Vec2(l + a + 20, t), pyrix::Vec2(c, c));
    referenceImage->setPicture(decoded.image);
    addComponent(referenceImage);
    addComponent(std::make_shared<GridBackground>(gridSize, pyrix::Vec2(l, t), pyrix::Vec2(a, a)));

    for (int j = 0; j < gridSize; ++j) {
        for (int k = 0; k < gridSize; ++k) {
            const double u = uniform();
            const double v = uniform();
            // Tiles start under the reference: x from its left edge and y from 20 px below it,
            // shifted by u and v across the remaining room. At its lowest, a tile's bottom edge
            // sits 20 px above the game's bottom.
            const pyrix::Vec2 at(l + a + 20 + u * (c - o), t + c + 20 + v * (h - (t + c + 20) - 20 - o));
            // gridPosition is (column k, row j), and the target is that cell's top-left corner on
            // the board.
            auto piece = std::make_shared<PuzzlePiece>(currentImagePath, pyrix::Vec2(k, j),
                                                       pyrix::Vec2(l + k * o, t + j * o), gridSize, at,
                                                       pyrix::Vec2(o, o));
            piece->setPicture(decoded.image);
            pieces.push_back(piece);
        }
    }
    // Shuffled before adding, so the order of pieces is also the order the tiles are added.
    // onDragStart scans it backwards and treats later tiles as the ones on top.
    std::shuffle(pieces.begin(), pieces.end(), random_);
    for (const PiecePtr& piece : pieces)
        addComponent(piece);
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(QStringLiteral("拖动图块还原图片"));
}

bool PuzzleGame::onDragStart(pyrix::DragStartEvent& event)
{
    // After a solve, drags are still consumed but never pick up a tile, so the finished picture
    // cannot be disturbed.
    if (isCompleted)
        return true;
    const pyrix::Vec2& point = event.canvasPosition();
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if ((*piece)->containsPoint(point)) {
            draggedPiece = *piece;
            // The held tile is given priority 1 while it is dragged; endDrag puts it back to 0.
            draggedPiece->setPriority(1);
            break;
        }
    }
    return true;
}

bool PuzzleGame::onDragUpdate(pyrix::DragUpdateEvent& event)
{
    if (draggedPiece)
        draggedPiece->setPosition(draggedPiece->position() + event.localDelta());
    return true;
}

bool PuzzleGame::onDragEnd(pyrix::DragEndEvent&)
{
    endDrag();
    return true;
}

void PuzzleGame::endDrag()
{
    if (!draggedPiece)
        return;
    const PiecePtr piece = draggedPiece;
    // A tile released away from its target stays where it was dropped. Only a snap plays the sound
    // and can finish the puzzle.
    if (piece->isNearTarget()) {
        piece->snapToTarget();
        services_.soundService().playSuccessSound();
        checkCompletion();
    }
    piece->setPriority(0);
    draggedPiece = nullptr;
}

void PuzzleGame::checkCompletion()
{
    // An empty pieces list would pass all_of, so this guard stops a board with no tiles from
    // counting as solved.
    if (isCompleted || pieces.empty())
        return;
    if (!std::all_of(pieces.begin(), pieces.end(), [](const PiecePtr& p) { return p->isInCorrectPosition(); }))
        return;
    isCompleted = true;
    // Five bursts 300 ms apart: the first at once, then at 300, 600, 900 and 1200 ms. Each lands
    // at a random point within 100 px of the centre on each axis.
    for (int i = 0; i < kBursts; ++i) {
        const double u = uniform();
        const double v = uniform();
        auto burst = [this, u, v] {
            // A delayed burst that fires after the game has left adds nothing.
            if (!isMounted())
                return;
            add(std::make_shared<FireworkEffect>(
                pyrix::Vec2(size().x() / 2 + (u - 0.5) * 200, size().y() / 2 + (v - 0.5) * 200), pyrix::Vec2(2, 2)));
        };
        if (i == 0)
            burst();
        else
            timers_.after(i * kBurstSpacingMs, burst, GameTimers::Scope::game);
    }
    services_.soundService().playVictorySound();
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(visual_skills::kPuzzleSolved);
}

void PuzzleGame::nextPuzzle()
{
    isCompleted = false;
    // The held tile's priority is reset before the tile is dropped from the round.
    if (draggedPiece)
        draggedPiece->setPriority(0);
    draggedPiece = nullptr;
    initializeGame();
}

void PuzzleGame::start()
{
    // start builds a new picture only after a solve; during a round it leaves the board untouched.
    if (isCompleted)
        nextPuzzle();
}

void PuzzleGame::increaseGridSize()
{
    // At kLastGridSize this does nothing, and no new round is started either.
    if (gridSize >= kLastGridSize)
        return;
    ++gridSize;
    nextPuzzle();
}

} // namespace puzzle
