/*
 * Holds the match-three board: a row-major grid of ball pointers mirrored by the balls added as
 * children. Every change updates the cell, the ball's gridPosition and its target position
 * together. Matching, dropping and refilling act on the grid at once while the balls animate
 * toward their cells, which is why the game waits on isMoving.
 */
#include "games/binocular_vision/stereoscopic_view/link_game/components/board.h"

#include "games/kit/firework_component.h"

#include <QPainter>
#include <cmath>

namespace link_game {

// grid_ is built from cellSize, which works because cellSize is declared ahead of grid_.
Board::Board(SVBean bean, const pyrix::Vec2& gameSize, std::shared_ptr<const stereoscopic_view::DepthPictures> pictures,
             DepthSource depthSource)
    : cellSize(cellSizeFor(gameSize)),
      bean(std::move(bean)),
      gameSize(gameSize.x(), gameSize.y()),
      depthSource(std::move(depthSource)),
      grid_(BoardLayout::centredIn(gameSize, cellSize, kSize)),
      pictures_(std::move(pictures))
{
}

void Board::placeBall(int row, int column, BallDepth depth)
{
    // Balls are 0.65 of a cell; for example, an 800 × 640 game gives 80 px cells and 52 px balls.
    // Callers pass an empty cell: initialize(depths) removes the old ball first, and
    // fillEmptySpaces picks only empty cells.
    auto ball = std::make_shared<Ball>(depth, pyrix::Vec2(column, row), getPositionForCell(row, column),
                                       0.65 * cellSize, pictures_);
    grid[size_t(row)][size_t(column)] = ball;
    add(ball);
}

void Board::initialize()
{
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            placeBall(r, c, depthSource());
}

void Board::initialize(const std::array<std::array<BallDepth, kSize>, kSize>& depths)
{
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c) {
            if (const BallPtr& old = grid[size_t(r)][size_t(c)])
                remove(old);
            placeBall(r, c, depths[size_t(r)][size_t(c)]);
        }
}

pyrix::Vec2 Board::getPositionForCell(int row, int column) const { return grid_.layout().centreOf(row, column); }

std::optional<Cell> Board::cellAt(const pyrix::Vec2& point) const { return grid_.layout().cellAt(point); }

bool Board::areAdjacent(const pyrix::Vec2& a, const pyrix::Vec2& b)
{
    const double dx = std::abs(a.x() - b.x());
    const double dy = std::abs(a.y() - b.y());
    // Grid positions are (column, row); diagonal and identical cells are not adjacent.
    return (dx == 1 && dy == 0) || (dx == 0 && dy == 1);
}

bool Board::isAnyBallMoving() const
{
    for (const auto& row : grid)
        for (const BallPtr& ball : row)
            if (ball && ball->isMoving)
                return true;
    return false;
}

std::vector<BallPtr> Board::checkMatches() const
{
    std::vector<BallPtr> found;
    auto join = [&](const BallPtr& ball) {
        if (std::find(found.begin(), found.end(), ball) == found.end())
            found.push_back(ball);
    };
    auto triple = [&](const BallPtr& a, const BallPtr& b, const BallPtr& c) {
        if (a && b && c && a->depth == b->depth && b->depth == c->depth) {
            join(a);
            join(b);
            join(c);
        }
    };
    // The windows of three overlap, so a run of four matches two windows and yields all four
    // balls. join keeps a ball that is in both a row run and a column run to a single entry.
    for (size_t r = 0; r < kSize; ++r)
        for (size_t c = 0; c + 2 < kSize; ++c)
            triple(grid[r][c], grid[r][c + 1], grid[r][c + 2]);
    for (size_t r = 0; r + 2 < kSize; ++r)
        for (size_t c = 0; c < kSize; ++c)
            triple(grid[r][c], grid[r + 1][c], grid[r + 2][c]);
    return found;
}

void Board::swapBalls(const BallPtr& a, const BallPtr& b)
{
    const pyrix::Vec2 cellA = a->gridPosition;
    const pyrix::Vec2 cellB = b->gridPosition;
    // The grid and gridPosition change at once; only the on-screen move is animated.
    grid[size_t(cellA.y())][size_t(cellA.x())] = b;
    grid[size_t(cellB.y())][size_t(cellB.x())] = a;
    a->gridPosition = cellB;
    b->gridPosition = cellA;
    a->moveTo(getPositionForCell(int(cellB.y()), int(cellB.x())));
    b->moveTo(getPositionForCell(int(cellA.y()), int(cellA.x())));
}

void Board::removeBalls(const std::vector<BallPtr>& balls)
{
    for (const BallPtr& ball : balls) {
        add(std::make_shared<FireworkEffect>(pyrix::Vec2(ball->position().x(), ball->position().y()),
                                             pyrix::Vec2(0, 0)));
        remove(ball);
        BallPtr& cell = grid[size_t(ball->gridPosition.y())][size_t(ball->gridPosition.x())];
        if (cell == ball)
            cell.reset();
    }
}

std::vector<BallPtr> Board::dropBalls()
{
    std::vector<BallPtr> moved;
    for (int c = 0; c < kSize; ++c) {
        // Working bottom-up in each column, every empty cell takes the nearest ball above it, so
        // each ball moves at most once. For example, a column holding balls only at rows 2 and 4
        // ends with them at rows 4 and 5.
        for (int r = kSize - 1; r >= 0; --r) {
            if (grid[size_t(r)][size_t(c)])
                continue;
            for (int above = r - 1; above >= 0; --above) {
                BallPtr ball = grid[size_t(above)][size_t(c)];
                if (!ball)
                    continue;
                grid[size_t(r)][size_t(c)] = ball;
                grid[size_t(above)][size_t(c)].reset();
                ball->gridPosition = pyrix::Vec2(c, r);
                ball->moveTo(getPositionForCell(r, c));
                moved.push_back(ball);
                break;
            }
        }
    }
    return moved;
}

void Board::fillEmptySpaces()
{
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            if (!grid[size_t(r)][size_t(c)])
                placeBall(r, c, depthSource());
}

bool Board::checkSwap(int row1, int column1, int row2, int column2)
{
    BallPtr& a = grid[size_t(row1)][size_t(column1)];
    BallPtr& b = grid[size_t(row2)][size_t(column2)];
    if (!a || !b)
        return false;
    // a and b are references into grid, so the swap changes the board only for this check.
    // gridPosition is left untouched because checkMatches reads only the grid.
    std::swap(a, b);
    const bool found = !checkMatches().empty();
    std::swap(a, b);
    return found;
}

bool Board::hasValidMoves()
{
    // Tries each right and each lower neighbour, which is at most 60 swaps on a 6 × 6 board.
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c) {
            if (c < kSize - 1 && checkSwap(r, c, r, c + 1))
                return true;
            if (r < kSize - 1 && checkSwap(r, c, r + 1, c))
                return true;
        }
    return false;
}

// Draws only the grid lines; the balls draw themselves as children.
void Board::render(QPainter& canvas) { grid_.draw(canvas); }

} // namespace link_game
