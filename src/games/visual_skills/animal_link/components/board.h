#pragma once

#include "engine/components/core/component.h"
#include "games/kit/board_grid.h"
#include "games/visual_skills/animal_link/components/animal_tile.h"

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class GameTimers;

namespace animal_link {

using TilePtr = std::shared_ptr<AnimalTile>;

// The 8 × 8 board, centred in the game. The cell size is fixed when the board
// is made; its frame, its taps and its tiles follow the game's live size.
class Board : public pyrix::Component {
public:
    static constexpr int kSide = 8;
    static constexpr int kPollMs = 16;
    static constexpr int kClearWaitMs = 250;

    // `gameSize` is the game's own size vector, which later resizes change in place.
    Board(const pyrix::Vec2& gameSize, FruitPictures& pictures, GameTimers& timers, std::mt19937& random);

    const double cellSize;
    std::array<std::array<TilePtr, kSide>, kSide> grid; // [row][column]
    const pyrix::Vec2& gameSize;

    double left() const { return (gameSize.x() - kSide * cellSize) / 2; }
    double top() const { return (gameSize.y() - kSide * cellSize) / 2; }

    void initialize();
    pyrix::Vec2 getPositionForCell(int row, int column) const;
    bool isAnyAnimalMoving() const;
    static bool areAdjacent(const AnimalTile& a, const AnimalTile& b);
    // Swaps the two tiles in the grid and moves them; `then` once both have arrived.
    void swapAnimals(const TilePtr& a, const TilePtr& b, std::function<void()> then);
    std::vector<TilePtr> checkMatches() const;
    // After the pause, a burst at each tile, which leaves the board; then `then`.
    void removeAnimals(std::vector<TilePtr> tiles, std::function<void()> then);
    // Closes every column up from the bottom; `then` once the moved tiles have landed.
    void dropAnimals(std::function<void()> then);
    void fillEmptySpaces();
    bool hasValidMoves();
    // Places a tile of `type` on the cell at once, for a fresh board and for tests.
    TilePtr placeTile(int row, int column, AnimalType type);

    void onGameResize(const pyrix::Vec2& size) override;
    void render(QPainter& canvas) override;

private:
    BoardGrid grid_;
    bool checkSwap(int row1, int column1, int row2, int column2);
    AnimalType randomType();
    // Runs `then` once none of `tiles` moves, looking every 16 ms.
    void whenStill(std::vector<TilePtr> tiles, std::function<void()> then);

    FruitPictures& pictures_;
    GameTimers& timers_;
    std::mt19937& random_;
};

} // namespace animal_link
