#pragma once

#include <cstdlib>

namespace jump_chess {

constexpr int kBoardCells = 7;
constexpr int kCentre = 3;

// The 33 holes of the cross: the middle three rows and the middle three columns.
constexpr bool isHole(int row, int column)
{
    if (row < 0 || row >= kBoardCells || column < 0 || column >= kBoardCells)
        return false;
    return (row >= kCentre - 1 && row <= kCentre + 1) || (column >= kCentre - 1 && column <= kCentre + 1);
}

} // namespace jump_chess
