#pragma once

#include "engine/components/core/component.h"
#include "games/binocular_vision/stereoscopic_view/marble_link/components/marble.h"
#include "games/kit/board_grid.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace marble_link {

using Cell = BoardCell;

// The 9×9 board: it draws the grid and keeps the marbles' places. The marbles
// themselves are children of the board's parent, so they are drawn over the
// grid and over the bursts, which are the board's own children. The layout is
// fixed by the game's size when the board was made, and so is the way a point
// maps to a cell.
class Board : public pyrix::Component {
public:
    static constexpr int kSize = 9;
    static constexpr int kLine = 5;
    using Grid = std::array<std::array<MarblePtr, kSize>, kSize>; // [row][column]
    // A uniform integer below the bound.
    using Random = std::function<int(int bound)>;

    Board(SVBean bean, const pyrix::Vec2& gameSize, std::shared_ptr<const stereoscopic_view::DepthPictures> pictures,
          Random random);

    static double cellSizeFor(const pyrix::Vec2& gameSize) { return std::min(gameSize.x() / 11, gameSize.y() / 11); }
    static double marbleSide(const pyrix::Vec2& gameSize) { return 0.8 * cellSizeFor(gameSize); }

    // Five marbles at random places.
    void initialize();
    pyrix::Vec2 getPositionForCell(int row, int column) const;
    std::optional<Cell> cellAt(const pyrix::Vec2& point) const;
    MarblePtr marbleAt(const Cell& cell) const { return grid[size_t(cell.row)][size_t(cell.column)]; }
    // A marble of a random depth in a random empty cell, if there is one.
    void addRandomMarble();
    // A marble of that depth in that (empty) cell; the board must have its parent.
    MarblePtr placeMarble(const Cell& cell, MarbleDepth depth);
    bool isAnyMarbleMoving() const;
    // The cells from `from` to `to` through empty cells, both included; empty when unreachable.
    std::vector<Cell> findPath(const Cell& from, const Cell& to) const;
    // Moves the marble to `to` in the grid and sends it gliding there; false when `to` cannot be reached.
    bool moveMarble(const MarblePtr& marble, const Cell& to);
    // The cells of every line of five or more of one depth through the cell,
    // horizontal ones first, each cell once.
    std::vector<Cell> checkMatches(int row, int column) const;
    // A burst where each marble was; the marbles leave the game and their cells empty.
    void removeMarbles(const std::vector<Cell>& cells);
    // Every marble out of the game, the grid empty.
    void removeAllMarbles();
    bool isBoardFull() const;
    int marbleCount() const;

    void render(QPainter& canvas) override;

    double cellSize;
    Grid grid;
    SVBean bean;
    const pyrix::Vec2 gameSize;
    Random random;

private:
    std::vector<Cell> getValidMoves(const Cell& cell) const;
    void checkLine(int row, int column, int rowStep, int columnStep, MarbleDepth depth, std::vector<Cell>& line) const;

    BoardGrid grid_;
    std::shared_ptr<const stereoscopic_view::DepthPictures> pictures_;
};

} // namespace marble_link
