#pragma once

#include "engine/geometry/vec2.h"
#include "games/visual_skills/hand_eye/pipe/components/pipe.h"

#include <random>
#include <vector>

namespace hand_eye::pipe {

// The winding path of a level on a grid of 8 columns (10 % to 90 % of the
// width) and 6 rows 80 px apart (row 3 at mid-height): it starts with a
// straight piece on row 3, turns up or down as often as the level's budget of
// turns allows (never twice in a row), and runs straight on to the last column.
class PipeGenerator {
public:
    static constexpr int columns = 8;
    static constexpr int rows = 6;
    static constexpr double rowSpacing = 80;
    // A path that spent too little of its budget is drawn again, this often at most.
    static constexpr int maxAttempts = 64;

    struct TurnBudget {
        int min;
        int max;
    };
    static TurnBudget turnBudget(int level);

    // `random` is the game's; the generator keeps it only for its own life.
    PipeGenerator(int level, double height, double width, std::mt19937& random);

    std::vector<pyrix::Vec2> generatePath();
    std::vector<PipeSegment> generatePipeSegments();

    // The grid point of a column and a row, in game coordinates.
    pyrix::Vec2 pointAt(int column, int row) const;
    // Attempts the last generatePath made.
    int attempts() const { return attempts_; }

private:
    // One walk; false when it spent too little of its budget.
    bool walk(std::vector<pyrix::Vec2>& points);

    std::mt19937& random_;
    double width_;
    double height_;
    int level_;
    int attempts_ = 0;
};

} // namespace hand_eye::pipe
