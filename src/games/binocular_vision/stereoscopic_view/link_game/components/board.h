#pragma once

#include "engine/components/core/component.h"
#include "games/binocular_vision/stereoscopic_view/link_game/components/ball.h"
#include "games/kit/board_grid.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace link_game {

using Cell = BoardCell;

// The 6×6 board: its grid lines and the balls (its children). The layout is
// fixed by the game's size when the board was made, and so is the way a point
// maps to a cell.
class Board : public pyrix::Component {
public:
    static constexpr int kSize = 6;
    using Grid = std::array<std::array<BallPtr, kSize>, kSize>; // [row][column]
    using DepthSource = std::function<BallDepth()>;

    Board(SVBean bean, const pyrix::Vec2& gameSize, std::shared_ptr<const stereoscopic_view::DepthPictures> pictures,
          DepthSource depthSource);

    // The side of a ball on a board for that game size.
    static double ballSide(const pyrix::Vec2& gameSize) { return 0.65 * cellSizeFor(gameSize); }
    static double cellSizeFor(const pyrix::Vec2& gameSize) { return std::min(gameSize.x() / 8, gameSize.y() / 8); }

    // A ball of a random depth in every cell.
    void initialize();
    // For a board laid out by hand: a ball of the given depth in every cell.
    void initialize(const std::array<std::array<BallDepth, kSize>, kSize>& depths);

    pyrix::Vec2 getPositionForCell(int row, int column) const;
    // The cell drawn under a point, if any.
    std::optional<Cell> cellAt(const pyrix::Vec2& point) const;
    BallPtr ballAt(const Cell& cell) const { return grid[size_t(cell.row)][size_t(cell.column)]; }
    static bool areAdjacent(const pyrix::Vec2& a, const pyrix::Vec2& b);
    bool isAnyBallMoving() const;

    // Every ball in a run of three or more of one depth, each once: the
    // horizontal triples row by row, then the vertical ones.
    std::vector<BallPtr> checkMatches() const;
    // Exchanges the two balls' cells and sends each to its new centre.
    void swapBalls(const BallPtr& a, const BallPtr& b);
    // A burst where each ball was; the balls leave the board and their cells empty.
    void removeBalls(const std::vector<BallPtr>& balls);
    // Every ball with an empty cell below it falls into it; returns those that move.
    std::vector<BallPtr> dropBalls();
    void fillEmptySpaces();
    bool hasValidMoves();

    void render(QPainter& canvas) override;

    double cellSize;
    Grid grid;
    SVBean bean;
    const pyrix::Vec2 gameSize;
    // Where new balls get their depth.
    DepthSource depthSource;

private:
    void placeBall(int row, int column, BallDepth depth);
    bool checkSwap(int row1, int column1, int row2, int column2);

    BoardGrid grid_;
    std::shared_ptr<const stereoscopic_view::DepthPictures> pictures_;
};

} // namespace link_game
