/*
 * Keeps an 8 × 8 grid of fruit tiles and runs the steps of a match-three round, most of which end
 * by calling a `then` callback once their animation settles. A swap changes the grid at once and
 * sets the two tiles moving, and whenStill polls the game timers until the named tiles have
 * stopped before it calls on. checkMatches collects every tile in a horizontal or vertical run of
 * three or more, removeAnimals clears them after a pause with a burst each, dropAnimals closes the
 * gaps downwards, and fillEmptySpaces refills the empty cells with random kinds. The grid, each
 * tile's gridPosition and its target on screen are changed together so that they agree.
 * hasValidMoves tries each neighbouring swap on the grid alone.
 */
#include "games/visual_skills/animal_link/components/board.h"

#include "games/kit/firework_component.h"
#include "games/kit/game_timers.h"

#include <QPainter>
#include <algorithm>
#include <set>

namespace animal_link {

// The cell is a tenth of the shorter side, so the board leaves at least a cell of margin on each
// side: 800 × 600 gives 60, a board 480 wide, left at (800 − 480) / 2 = 160; gameSize stays a
// reference and later follows resizes, but cellSize does not.
Board::Board(const pyrix::Vec2& gameSize, FruitPictures& pictures, GameTimers& timers, std::mt19937& random)
    : cellSize(std::min(gameSize.x() / 10, gameSize.y() / 10)), gameSize(gameSize), pictures_(pictures),
      timers_(timers), random_(random)
{
}

AnimalType Board::randomType()
{
    // Draws an index from 0 to 4 inclusive, so each of the five kinds is equally likely.
    return kAnimalTypes[std::uniform_int_distribution<int>(0, int(kAnimalTypes.size()) - 1)(random_)];
}

TilePtr Board::placeTile(int row, int column, AnimalType type)
{
    // A tile already on the cell leaves the component tree first, so it is no longer drawn under
    // the new one.
    if (TilePtr old = grid[row][column])
        remove(old);
    // The tile is 80 % of a cell and centred on it; its grid position is given as (column, row), x
    // before y.
    auto tile = std::make_shared<AnimalTile>(type, getPositionForCell(row, column),
                                             pyrix::Vec2(0.8 * cellSize, 0.8 * cellSize), pyrix::Vec2(column, row));
    tile->setPicture(pictures_.image(type));
    grid[row][column] = tile;
    add(tile);
    return tile;
}

void Board::initialize()
{
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            placeTile(i, j, randomType());
}

pyrix::Vec2 Board::getPositionForCell(int row, int column) const
{
    // The centre of the cell: with cellSize 60 and left 160, column 2 gives 160 + 120 + 30 = 310.
    return pyrix::Vec2(left() + column * cellSize + cellSize / 2, top() + row * cellSize + cellSize / 2);
}

bool Board::isAnyAnimalMoving() const
{
    for (const auto& row : grid)
        for (const TilePtr& tile : row)
            if (tile && tile->isMoving)
                return true;
    return false;
}

bool Board::areAdjacent(const AnimalTile& a, const AnimalTile& b)
{
    // Side neighbours only: a diagonal gives 1 + 1 = 2 and the same tile gives 0, and both fail.
    const int dx = std::abs(a.column() - b.column());
    const int dy = std::abs(a.row() - b.row());
    return dx + dy == 1;
}

void Board::whenStill(std::vector<TilePtr> tiles, std::function<void()> then)
{
    // The list is captured by value, so the tiles stay alive while the poll runs.
    const auto moving = [tiles] {
        return std::any_of(tiles.begin(), tiles.end(), [](const TilePtr& t) { return t->isMoving; });
    };
    // With nothing moving, including an empty list, `then` runs at once and synchronously.
    if (!moving()) {
        then();
        return;
    }
    // The id is shared with the callback, which exists before every() returns it, so that the
    // callback can cancel its own timer.
    auto poll = std::make_shared<GameTimers::Id>(0);
    *poll = timers_.every(kPollMs, [this, poll, moving, then = std::move(then)] {
        if (moving())
            return;
        // Cancelled first, so no later tick can see the tiles still and run `then` a second time.
        timers_.cancel(*poll);
        then();
    });
}

void Board::swapAnimals(const TilePtr& a, const TilePtr& b, std::function<void()> then)
{
    // The old cells are read before the grid and the grid positions change; after them a->column()
    // would already give b's old column.
    const int ac = a->column(), ar = a->row();
    const int bc = b->column(), br = b->row();
    // The grid changes at once, so checkMatches called from `then` sees the new layout.
    grid[ar][ac] = b;
    grid[br][bc] = a;
    a->gridPosition = pyrix::Vec2(bc, br);
    b->gridPosition = pyrix::Vec2(ac, ar);
    a->moveTo(getPositionForCell(br, bc));
    b->moveTo(getPositionForCell(ar, ac));
    whenStill({a, b}, std::move(then));
}

std::vector<TilePtr> Board::checkMatches() const
{
    std::vector<TilePtr> found;
    // Each tile is taken once even when two triples hold it: a run of four, found by two
    // overlapping triples, yields 4 tiles, not 6.
    std::set<const AnimalTile*> seen;
    const auto take = [&](const TilePtr& tile) {
        if (seen.insert(tile.get()).second)
            found.push_back(tile);
    };
    const auto triple = [&](const TilePtr& a, const TilePtr& b, const TilePtr& c) {
        // An empty cell, cleared but not yet refilled, breaks a run.
        if (a && b && c && a->type == b->type && b->type == c->type) {
            take(a);
            take(b);
            take(c);
        }
    };
    // Longer runs are covered by overlapping triples starting at columns 0 to 5.
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column + 2 < kSide; ++column)
            triple(grid[row][column], grid[row][column + 1], grid[row][column + 2]);
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row + 2 < kSide; ++row)
            triple(grid[row][column], grid[row + 1][column], grid[row + 2][column]);
    return found;
}

void Board::removeAnimals(std::vector<TilePtr> tiles, std::function<void()> then)
{
    // Nothing leaves the board until kClearWaitMs (250 ms) have passed; the tiles and `then` move
    // into the timer's callback.
    timers_.after(kClearWaitMs, [this, tiles = std::move(tiles), then = std::move(then)] {
        for (const TilePtr& tile : tiles) {
            add(std::make_shared<FireworkEffect>(pyrix::Vec2(tile->position()), pyrix::Vec2(0, 0)));
            remove(tile);
            // The cell is cleared only if it still holds this tile, so a tile placed there
            // meanwhile stays.
            if (grid[tile->row()][tile->column()] == tile)
                grid[tile->row()][tile->column()] = nullptr;
        }
        then();
    });
}

// Row 7 is the bottom. Each empty cell takes the nearest tile above it, whose cell is then met as
// empty further up: with rows 6 and 7 empty and tiles on rows 4 and 5, row 7 takes the row-5 tile
// and row 6 takes the row-4 tile, leaving the gaps at the top.
void Board::dropAnimals(std::function<void()> then)
{
    std::vector<TilePtr> moved;
    for (int column = 0; column < kSide; ++column) {
        for (int row = kSide - 1; row >= 0; --row) {
            if (grid[row][column])
                continue;
            for (int above = row - 1; above >= 0; --above) {
                if (TilePtr tile = grid[above][column]) {
                    grid[above][column] = nullptr;
                    grid[row][column] = tile;
                    tile->gridPosition = pyrix::Vec2(column, row);
                    tile->moveTo(getPositionForCell(row, column));
                    moved.push_back(tile);
                    break;
                }
            }
        }
    }
    // If no tile moved, `then` runs at once.
    whenStill(std::move(moved), std::move(then));
}

void Board::fillEmptySpaces()
{
    // New tiles appear on their cells at once, without falling.
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            if (!grid[row][column])
                placeTile(row, column, randomType());
}

bool Board::checkSwap(int row1, int column1, int row2, int column2)
{
    if (!grid[row1][column1] || !grid[row2][column2])
        return false;
    // Only the grid is swapped, not grid positions or motion, and it is swapped back, so the board
    // ends as it began.
    std::swap(grid[row1][column1], grid[row2][column2]);
    const bool found = !checkMatches().empty();
    std::swap(grid[row1][column1], grid[row2][column2]);
    return found;
}

bool Board::hasValidMoves()
{
    // Each cell is tried with its right and its lower neighbour, which covers every adjacent pair
    // once; the search stops at the first swap that works.
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            if (j < kSide - 1 && checkSwap(i, j, i, j + 1))
                return true;
            if (i < kSide - 1 && checkSwap(i, j, i + 1, j))
                return true;
        }
    }
    return false;
}

void Board::onGameResize(const pyrix::Vec2& size)
{
    Component::onGameResize(size);
    // The frame and the taps follow the new size; so must the tiles, or a tap
    // would pick a tile other than the one drawn under it. A moving tile ends
    // its move on its cell's new centre.
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const TilePtr& tile = grid[row][column];
            if (!tile)
                continue;
            // left() and top() read the live game size, so this is the cell's centre after the
            // resize.
            const pyrix::Vec2 centre = getPositionForCell(row, column);
            tile->setPosition(centre);
            if (tile->isMoving)
                tile->targetPosition = centre;
        }
    }
}

void Board::render(QPainter& canvas)
{
    canvas.setRenderHint(QPainter::Antialiasing, false);
    // Only the frame is drawn here; the tiles are child components and draw themselves.
    grid_.draw(canvas, left(), top(), cellSize, kSide);
}

} // namespace animal_link
