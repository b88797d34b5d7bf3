#pragma once

#include "engine/components/position_component.h"

#include <QImage>

namespace jump_chess {

// The drawn board: five blue rings round its centre, wider than the board, and a
// grey square under each hole. It never changes, so it is drawn once into a
// picture and blitted every frame.
class ChessBoard : public pyrix::PositionComponent {
public:
    static constexpr QRgb cellColor = 0xFF9E9E9E;
    static constexpr double cellOpacity = 0.4;

    // position: the board square's top-left corner; the square's side is 7 cells.
    ChessBoard(const pyrix::Vec2& position, double cellSize);

    void render(QPainter& canvas) override;
    double cellSize() const { return cellSize_; }

private:
    void drawPicture(qreal pixelRatio);

    double cellSize_;
    QImage picture_;
    // How far the rings reach beyond the square on each side.
    double margin_;
};

} // namespace jump_chess
