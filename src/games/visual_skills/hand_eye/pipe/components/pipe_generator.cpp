/*
 * Builds a level's pipe path as grid points and turns it into segments. walk moves rightwards one
 * column at a time from row 3, marking the cells it uses; while budget remains and before the last
 * two columns, it may turn up or down one row in the same column, and the next move is always a
 * step right. generatePath repeats walk until a walk spends enough of its budget or the attempts
 * run out, and generatePipeSegments joins each point to the next.
 */
#include "games/visual_skills/hand_eye/pipe/components/pipe_generator.h"

#include <algorithm>
#include <array>

namespace hand_eye::pipe {

PipeGenerator::TurnBudget PipeGenerator::turnBudget(int level)
{
    static constexpr std::array<TurnBudget, 4> budgets{{{2, 3}, {4, 5}, {6, 7}, {7, 8}}};
    // Levels below 1 act as level 1 and those above 4 as level 4; each entry is {min, max}.
    return budgets[size_t(std::clamp(level, 1, 4) - 1)];
}

PipeGenerator::PipeGenerator(int level, double height, double width, std::mt19937& random)
    : random_(random), width_(width), height_(height), level_(level)
{
}

pyrix::Vec2 PipeGenerator::pointAt(int column, int row) const
{
    const double left = 0.1 * width_;
    // Eight columns spread from 10 % to 90 %: at width 1000 the first is at 100 and the step is
    // 800 / 7 ≈ 114.3.
    const double step = (0.9 * width_ - left) / (columns - 1);
    // Row 3 lands on mid-height: at height 600 the top is 300 − 240 = 60, and the rows lie at 60,
    // 140, …, 460.
    const double top = height_ / 2 - 3 * rowSpacing;
    return {left + column * step, top + row * rowSpacing};
}

bool PipeGenerator::walk(std::vector<pyrix::Vec2>& points)
{
    std::array<std::array<bool, columns>, rows> visited{};
    points = {pointAt(0, 3), pointAt(1, 3)};
    visited[3][1] = true;

    const TurnBudget range = turnBudget(level_);
    // The walk's budget is drawn uniformly between min and max, both included.
    int budget = range.min + std::uniform_int_distribution<int>(0, range.max - range.min)(random_);
    int column = 1;
    int row = 3;
    bool canTurn = true;
    // Only the current column is checked, since the walk never moves left.
    const auto free = [&](int r) { return r >= 0 && r < rows && !visited[size_t(r)][size_t(column)]; };
    const auto stepRight = [&] {
        column += 1;
        points.push_back(pointAt(column, row));
        visited[size_t(row)][size_t(column)] = true;
    };

    while (column < columns - 1) {
        // From column 6 on, only straight steps remain, so the pipe ends on a straight piece.
        if (budget > 0 && column < columns - 2) {
            if (canTurn) {
                // Up is twice as likely as down from the middle row.
                std::vector<int> directions = row <= 2 ? std::vector<int>{1}
                                              : row == 3 ? std::vector<int>{-1, -1, 1}
                                                         : std::vector<int>{-1};
                std::shuffle(directions.begin(), directions.end(), random_);
                bool turned = false;
                for (int direction : directions) {
                    const int target = row + direction;
                    // A turn needs two free cells that way: from row 2 going down, rows 3 and 4 of
                    // this column.
                    if (!free(target) || !free(target + direction))
                        continue;
                    points.push_back(pointAt(column, target));
                    visited[size_t(target)][size_t(column)] = true;
                    row = target;
                    budget -= 1;
                    // Forbids a turn on the next move, so the next move is a step right.
                    canTurn = false;
                    turned = true;
                    break;
                }
                // With no way free, the walk steps right without spending budget.
                if (!turned) {
                    stepRight();
                    canTurn = true;
                }
            } else {
                stepRight();
                // The step after a turn also costs one, so a turn and its step cost two in all.
                budget -= 1;
                canTurn = true;
            }
        } else {
            stepRight();
            canTurn = true;
        }
    }
    // The spent amount is reckoned as max − budget left: at level 1 ({2, 3}), a walk drawn with 2
    // that ends with 2 left gives 3 − 2 = 1 < 2 and is rejected.
    return range.max - budget >= range.min;
}

std::vector<pyrix::Vec2> PipeGenerator::generatePath()
{
    std::vector<pyrix::Vec2> points;
    attempts_ = 0;
    // With the levels' budgets the first walk always serves; the bound only
    // keeps a changed table from looping for ever.
    while (++attempts_ < maxAttempts && !walk(points)) {
    }
    return points;
}

std::vector<PipeSegment> PipeGenerator::generatePipeSegments()
{
    const std::vector<pyrix::Vec2> points = generatePath();
    std::vector<PipeSegment> segments;
    // n points give n − 1 segments, each starting exactly where the last ended, which is what Pipe
    // takes to be a joint.
    for (size_t i = 1; i < points.size(); ++i)
        segments.push_back({points[i - 1], points[i]});
    return segments;
}

} // namespace hand_eye::pipe
