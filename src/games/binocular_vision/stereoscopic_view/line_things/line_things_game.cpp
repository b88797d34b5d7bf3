/*
 * Runs the pair-matching game. onLoad sizes the tiles and deals a shuffled grid, onTapDown selects
 * and clears tiles, and clearing the last pair starts a countdown that update or resume turns into
 * a new grid. The grid array and the engine's children hold the same tiles, so each removal
 * empties the cell and calls remove together. A resize only moves the tiles; reset and
 * dealNextLevel deal a new grid.
 */
#include "games/binocular_vision/stereoscopic_view/line_things/line_things_game.h"

#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace line_things {

LineThingsGame::LineThingsGame(ScreenServices services, stereoscopic_view::PlayCallbacks callbacks)
    : services_(std::move(services)),
      callbacks_(std::move(callbacks)),
      random_(services_.generator()),
      pairs_(std::make_shared<stereoscopic_view::PicturePairs>())
{
}

stereoscopic_view::PairColors LineThingsGame::colors() const
{
    // Every tile calls this when it renders; with no bean the glasses are passed as empty.
    return stereoscopic_view::PairColors::leftLensFirst(bean ? bean->glasses : std::nullopt);
}

pyrix::Vec2 LineThingsGame::gridOrigin()
{
    // Centres the square grid; for example, a 500 × 400 game with 60 px tiles gives an origin of
    // (70, 20).
    return {(size().x() - totalGridWidth()) / 2, (size().y() - totalGridWidth()) / 2};
}

void LineThingsGame::calculateTileSize()
{
    // The 48 px leaves a margin. For example, 500 × 400 gives min(75.3, 58.7) = 58.7, while a 300
    // px side would give 42, which is raised to 50.
    tileSize = std::clamp(std::min((size().x() - 48) / kCells, (size().y() - 48) / kCells), 50.0, 75.0);
}

std::optional<QFuture<void>> LineThingsGame::onLoad()
{
    calculateTileSize();
    initializeGrid();
    return std::nullopt;
}

void LineThingsGame::onGameResize(const pyrix::Vec2& canvasSize)
{
    PyrixGame::onGameResize(canvasSize);
    calculateTileSize();
    if (isLoaded())
        updateTilePositions();
}

void LineThingsGame::updateTilePositions()
{
    const pyrix::Vec2 origin = gridOrigin();
    if (gridBorder)
        gridBorder->place(origin, tileSize);
    for (int j = 0; j < kCells; ++j)
        for (int k = 0; k < kCells; ++k)
            if (const auto& tile = grid[size_t(j)][size_t(k)]) {
                // Each tile sits 2 px inside its cell and is 4 px smaller, leaving a 4 px gap
                // between neighbours.
                tile->setPosition(pyrix::Vec2(origin.x() + k * tileSize + 2, origin.y() + j * tileSize + 2));
                tile->size().setValues(tileSize - 4, tileSize - 4);
            }
}

void LineThingsGame::initializeGrid()
{
    // Only the cells are cleared here; every caller has already removed the old tiles from the
    // engine, or there were none.
    for (auto& row : grid)
        row.fill(nullptr);
    std::mt19937& random = random_;
    const auto below = [&](int bound) { return int(std::uniform_int_distribution<int>(0, bound - 1)(random)); };

    struct Entry {
        ImageTypeAnimalFull animal;
        double separation;
    };
    std::vector<Entry> entries;
    for (ImageTypeAnimalFull animal : ImageTypeAnimalFull::values()) {
        // Each animal's four values are all used across the two draws, so every animal yields two
        // pairs at 12 px and two at 5 px.
        std::vector<double> separations{12, 5, 12, 5};
        for (int draw = 0; draw < 2; ++draw) {
            const auto take = [&] {
                const int at = below(int(separations.size()));
                const double separation = separations[size_t(at)];
                separations.erase(separations.begin() + at);
                return separation;
            };
            const double first = take();
            const double second = take();
            // The two tiles of a pair sit side by side, at entries 2n and 2n+1, which the trimming
            // below relies on.
            entries.insert(entries.end(), {{animal, first}, {animal, first}, {animal, second}, {animal, second}});
        }
    }
    // Two random pairs go, so that the rest fills the 36 cells.
    while (entries.size() > kCells * kCells) {
        const int pair = below(int(entries.size() / 2));
        // Erasing at an even index takes out a whole pair and keeps the remaining pairs aligned.
        entries.erase(entries.begin() + 2 * pair, entries.begin() + 2 * pair + 2);
    }
    remainingPairs = int(entries.size() / 2);
    std::shuffle(entries.begin(), entries.end(), random);

    const pyrix::Vec2 origin = gridOrigin();
    // A fresh border replaces the old one, so it matches the current origin and tile size.
    if (gridBorder)
        remove(gridBorder);
    gridBorder = std::make_shared<GridBorder>(origin, tileSize);
    add(gridBorder);

    size_t next = 0;
    for (int j = 0; j < kCells; ++j) {
        for (int k = 0; k < kCells; ++k) {
            // Cells fill in row order: entry j·6 + k goes to row j, column k, and the tile records
            // (k, j) as its grid position.
            const Entry& entry = entries[next++];
            auto tile = std::make_shared<ShapeTile>(
                entry.animal, entry.separation, pyrix::Vec2(k, j),
                pyrix::Vec2(origin.x() + k * tileSize + 2, origin.y() + j * tileSize + 2),
                pyrix::Vec2(tileSize - 4, tileSize - 4), pairs_, [this] { return colors(); });
            grid[size_t(j)][size_t(k)] = tile;
            add(tile);
        }
    }
}

bool LineThingsGame::onTapDown(pyrix::TapDownEvent& event)
{
    if (!isPlaying)
        return true;
    const pyrix::Vec2 origin = gridOrigin();
    // floor keeps taps left of or above the grid negative, so the range check rejects them. For
    // example, origin x 70, tile 60 and x 195 give column 2.
    const int column = int(std::floor((event.canvasPosition().x() - origin.x()) / tileSize));
    const int row = int(std::floor((event.canvasPosition().y() - origin.y()) / tileSize));
    if (column < 0 || column >= kCells || row < 0 || row >= kCells)
        return true;
    const std::shared_ptr<ShapeTile> tapped = grid[size_t(row)][size_t(column)];
    if (!tapped)
        return true;
    if (!selectedTile) {
        selectedTile = tapped;
        tapped->isSelected = true;
    } else if (selectedTile == tapped) {
        tapped->isSelected = false;
        selectedTile.reset();
    } else if (!selectedTile->matches(*tapped)) {
        // Only the selection moves: no penalty, no sound.
        selectedTile->isSelected = false;
        selectedTile = tapped;
        tapped->isSelected = true;
    } else {
        const std::shared_ptr<ShapeTile> first = selectedTile;
        first->isSelected = false;
        selectedTile.reset();
        removeTiles(first, tapped);
        services_.soundService().playSuccessSound();
    }
    return true;
}

void LineThingsGame::removeTiles(const std::shared_ptr<ShapeTile>& first, const std::shared_ptr<ShapeTile>& second)
{
    for (const auto& tile : {first, second}) {
        add(std::make_shared<FireworkEffect>(tile->position() + tile->size() * 0.5, pyrix::Vec2(0, 0)));
        const auto column = size_t(tile->gridPosition.x());
        const auto row = size_t(tile->gridPosition.y());
        if (grid[row][column] == tile)
            grid[row][column].reset();
        remove(tile);
    }
    score += 10;
    --remainingPairs;
    callbacks_.score(score);
    // Each cleared pair is worth 10 points, so 18 pairs give 180.
    if (remainingPairs < 1)
        levelComplete();
}

void LineThingsGame::levelComplete()
{
    ++level;
    callbacks_.level(level);
    // The emptied grid stays on screen until the countdown deals the next one.
    dealCountdown_ = kDealDelay;
}

void LineThingsGame::update(double dt)
{
    PyrixGame::update(dt);
    if (!dealCountdown_ || *dealCountdown_ <= 0)
        return;
    *dealCountdown_ -= dt;
    // Paused when the wait ends: the grid comes when play resumes, never lost.
    if (*dealCountdown_ <= 0 && isPlaying)
        dealNextLevel();
}

void LineThingsGame::dealNextLevel()
{
    dealCountdown_.reset();
    removeGridTiles();
    initializeGrid();
}

void LineThingsGame::resume()
{
    PausableRoundControl::resume();
    // This deals only if the countdown already ran out; a wait still under way keeps counting in
    // update.
    if (dealCountdown_ && *dealCountdown_ <= 0)
        dealNextLevel();
}

void LineThingsGame::removeGridTiles()
{
    for (auto& row : grid)
        for (auto& tile : row)
            if (tile) {
                // Each tile leaves the engine and its cell together, so the grid keeps no detached
                // tiles.
                remove(tile);
                tile.reset();
            }
}

void LineThingsGame::start()
{
    setPlaying(true);
    callbacks_.playing(true);
    callbacks_.state(stereoscopic_view::kStartedState);
}

void LineThingsGame::reset()
{
    score = 0;
    level = 1;
    setPlaying(false);
    // The grid dealt here replaces the one a finished level was waiting for.
    dealCountdown_.reset();
    // The selected tile is about to be removed; clearing it keeps a stale selection from carrying
    // into the new grid.
    if (selectedTile) {
        selectedTile->isSelected = false;
        selectedTile.reset();
    }
    removeGridTiles();
    initializeGrid();
    callbacks_.score(0);
    callbacks_.level(1);
    callbacks_.playing(false);
    callbacks_.state(stereoscopic_view::kReadyState);
}

void LineThingsGame::restart()
{
    reset();
    start();
}

} // namespace line_things
