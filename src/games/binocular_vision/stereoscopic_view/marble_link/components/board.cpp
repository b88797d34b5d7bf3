/*
 * Keeps a 9×9 grid of marble pointers beside the drawn grid layout, places random marbles, finds
 * paths through empty cells, and finds and removes lines of five of one depth. The game drives it
 * in order: moveMarble updates the grid at once and starts the glide, checkMatches reads the grid,
 * and removeMarbles empties cells and leaves a burst. Cells are indexed grid[row][column], while a
 * marble's gridPosition holds (column, row). placeMarble, and so initialize and addRandomMarble,
 * need the board already added to its parent.
 */
#include "games/binocular_vision/stereoscopic_view/marble_link/components/board.h"

#include "games/kit/firework_component.h"

#include <QPainter>
#include <cmath>
#include <deque>

namespace marble_link {
namespace {

// Linear search; the lists are single lines or their union, so they stay short.
bool contains(const std::vector<Cell>& cells, const Cell& cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

// Members initialise in declaration order, so cellSize is set before grid_ uses it. Example: a
// 1100×660 game gives min(100, 60) = 60 px cells.
Board::Board(SVBean bean, const pyrix::Vec2& gameSize, std::shared_ptr<const stereoscopic_view::DepthPictures> pictures,
             Random random)
    : cellSize(cellSizeFor(gameSize)),
      bean(std::move(bean)),
      gameSize(gameSize.x(), gameSize.y()),
      random(std::move(random)),
      grid_(BoardLayout::centredIn(gameSize, cellSize, kSize)),
      pictures_(std::move(pictures))
{
}

void Board::initialize()
{
    // Each call takes a cell that is still empty, so on a new board the five marbles land in five
    // distinct cells.
    for (int i = 0; i < 5; ++i)
        addRandomMarble();
}

pyrix::Vec2 Board::getPositionForCell(int row, int column) const { return grid_.layout().centreOf(row, column); }

std::optional<Cell> Board::cellAt(const pyrix::Vec2& point) const { return grid_.layout().cellAt(point); }

void Board::addRandomMarble()
{
    // Collects the empty cells row by row; a uniform Random then makes each one equally likely.
    std::vector<Cell> empty;
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            if (!grid[size_t(r)][size_t(c)])
                empty.push_back({r, c});
    if (empty.empty())
        return;
    // Example: with 3 empty cells, random(3) gives an index from 0 to 2; random(kDepthCount)
    // likewise gives 0 to 2, which maps to inPlane, middle or deep.
    const Cell cell = empty[size_t(random(int(empty.size())))];
    placeMarble(cell, MarbleDepth(random(kDepthCount)));
}

MarblePtr Board::placeMarble(const Cell& cell, MarbleDepth depth)
{
    // The same 0.8 factor as marbleSide, so the pictures prepared at that side fit the marble.
    const double side = 0.8 * cellSize;
    auto marble = std::make_shared<Marble>(depth, pyrix::Vec2(cell.column, cell.row),
                                           getPositionForCell(cell.row, cell.column), pyrix::Vec2(side, side),
                                           pictures_);
    grid[size_t(cell.row)][size_t(cell.column)] = marble;
    // The marble joins the board's parent rather than the board, so it is drawn over the grid and
    // the bursts; the grid holds a second owner.
    parent()->add(marble);
    return marble;
}

bool Board::isAnyMarbleMoving() const
{
    for (const auto& row : grid)
        for (const MarblePtr& marble : row)
            if (marble && marble->isMoving)
                return true;
    return false;
}

std::vector<Cell> Board::getValidMoves(const Cell& cell) const
{
    std::vector<Cell> moves;
    // Only the four orthogonal neighbours, and only those inside the board and empty.
    for (const Cell& next : {Cell{cell.row - 1, cell.column}, Cell{cell.row + 1, cell.column},
                             Cell{cell.row, cell.column - 1}, Cell{cell.row, cell.column + 1}})
        if (next.row >= 0 && next.row < kSize && next.column >= 0 && next.column < kSize && !marbleAt(next))
            moves.push_back(next);
    return moves;
}

std::vector<Cell> Board::findPath(const Cell& from, const Cell& to) const
{
    // Breadth-first search over whole paths, so the first path that reaches `to` is a shortest
    // one. A cell is marked when it is queued, so each cell enters the queue at most once.
    std::deque<std::vector<Cell>> queue{{from}};
    std::array<std::array<bool, kSize>, kSize> visited{};
    while (!queue.empty()) {
        std::vector<Cell> path = std::move(queue.front());
        queue.pop_front();
        // When from equals to, the one-cell path {from} is returned at once. Example: from (0,0)
        // to (0,2) with (0,1) empty gives [(0,0), (0,1), (0,2)].
        if (path.back() == to)
            return path;
        for (const Cell& next : getValidMoves(path.back())) {
            bool& seen = visited[size_t(next.row)][size_t(next.column)];
            if (seen)
                continue;
            seen = true;
            std::vector<Cell> longer = path;
            longer.push_back(next);
            queue.push_back(std::move(longer));
        }
    }
    return {};
}

bool Board::moveMarble(const MarblePtr& marble, const Cell& to)
{
    // gridPosition keeps the column in x and the row in y.
    const Cell from{int(marble->gridPosition.y()), int(marble->gridPosition.x())};
    if (findPath(from, to).empty())
        return false;
    // The grid changes before the glide ends, so later checks see the marble at its target.
    // Clearing before setting keeps the marble when `to` equals `from`.
    grid[size_t(from.row)][size_t(from.column)].reset();
    grid[size_t(to.row)][size_t(to.column)] = marble;
    marble->gridPosition = pyrix::Vec2(to.column, to.row);
    // Straight to the target, not along the path.
    marble->moveTo(getPositionForCell(to.row, to.column));
    return true;
}

void Board::checkLine(int row, int column, int rowStep, int columnStep, MarbleDepth depth,
                      std::vector<Cell>& line) const
{
    // Each walk starts on the given cell itself, so both directions include it; the contains test
    // keeps it in the line once.
    for (int r = row, c = column; r >= 0 && r < kSize && c >= 0 && c < kSize; r += rowStep, c += columnStep) {
        const MarblePtr& marble = grid[size_t(r)][size_t(c)];
        if (!marble || marble->depth != depth)
            break;
        if (!contains(line, {r, c}))
            line.push_back({r, c});
    }
}

std::vector<Cell> Board::checkMatches(int row, int column) const
{
    const MarblePtr& marble = grid[size_t(row)][size_t(column)];
    if (!marble)
        return {};
    std::vector<Cell> result;
    // The horizontal axis (0,1) comes first, then the vertical (1,0). Example: one depth in
    // columns 2 to 6 of a row, checked at column 4, gives 4, 5, 6 and then 3, 2, five cells, so
    // the line counts; a vertical run of three is ignored, and a cell shared by two lines is added
    // once.
    for (const auto& [rowStep, columnStep] : {std::pair{0, 1}, std::pair{1, 0}}) {
        std::vector<Cell> line;
        checkLine(row, column, rowStep, columnStep, marble->depth, line);
        checkLine(row, column, -rowStep, -columnStep, marble->depth, line);
        if (int(line.size()) >= kLine)
            for (const Cell& cell : line)
                if (!contains(result, cell))
                    result.push_back(cell);
    }
    return result;
}

void Board::removeMarbles(const std::vector<Cell>& cells)
{
    for (const Cell& cell : cells) {
        MarblePtr& marble = grid[size_t(cell.row)][size_t(cell.column)];
        // Empty or repeated cells are skipped, so a list may name a cell twice.
        if (!marble)
            continue;
        // The burst is the board's own child, so the marbles are drawn over it.
        add(std::make_shared<FireworkEffect>(pyrix::Vec2(marble->position().x(), marble->position().y()),
                                             pyrix::Vec2(0, 0)));
        marble->removeFromParent();
        marble.reset();
    }
}

// Unlike removeMarbles, this leaves no bursts.
void Board::removeAllMarbles()
{
    for (auto& row : grid)
        for (MarblePtr& marble : row)
            if (marble) {
                marble->removeFromParent();
                marble.reset();
            }
}

// Full at 9 × 9 = 81 marbles.
bool Board::isBoardFull() const { return marbleCount() == kSize * kSize; }

int Board::marbleCount() const
{
    int count = 0;
    for (const auto& row : grid)
        for (const MarblePtr& marble : row)
            count += marble != nullptr;
    return count;
}

// Only the grid is drawn here; the marbles draw themselves as children of the board's parent.
void Board::render(QPainter& canvas) { grid_.draw(canvas); }

} // namespace marble_link
