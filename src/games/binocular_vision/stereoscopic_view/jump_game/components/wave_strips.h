#pragma once

#include <QImage>
#include <array>

class QPainter;

namespace jump_game {

// The three wave lines under a pillar, black 2 px strokes of a sine of period
// 40 px and amplitude 10 px, each 4 px above the one before and a third of a
// period further on. A line's look at a phase φ is the same curve moved by φ,
// so each line is stroked once, over a strip one period longer than it is
// drawn, at four quarter-pixel phases; a frame only blits the part its phase
// picks. Stroking 600 antialiased points per pillar every frame cost more
// than the whole rest of the game.
class WaveStrips {
public:
    // Lines i = 0, 1, 2 under a pillar of side `side` at phase `phase`, from
    // x = −side to 2·side in the pillar's coordinates (its bottom at y = side).
    void draw(QPainter& canvas, double side, double phase);

private:
    void make(double side, qreal ratio);

    double side_ = 0;
    qreal ratio_ = 0;
    // [line][quarter of a pixel]
    std::array<std::array<QImage, 4>, 3> strips_;
};

} // namespace jump_game
