#pragma once

#include "engine/components/position_component.h"

#include <QColor>
#include <QImage>
#include <array>
#include <memory>

namespace jump_chess {

// The three looks of a peg (blue, green, red, each with its white outline),
// drawn once per radius and pixel ratio; every peg of a game blits them.
class PegSprites {
public:
    explicit PegSprites(double radius) : radius_(radius) {}
    const QImage& sprite(QRgb fill, qreal pixelRatio);
    double radius() const { return radius_; }

private:
    double radius_;
    qreal pixelRatio_ = 0;
    std::array<QImage, 3> sprites_;
};

// One peg, centred on its hole. Selected it is drawn above the others, green
// while the hole under it would take it and red otherwise.
class ChessPiece : public pyrix::PositionComponent {
public:
    static constexpr QRgb normalColor = 0xFF2196F3;
    static constexpr QRgb validColor = 0xFF4CAF50;
    static constexpr QRgb invalidColor = 0xFFF44336;
    static constexpr qint64 restingPriority = 1;
    static constexpr qint64 selectedPriority = 2;

    // boardPos: x the column, y the row of its hole.
    ChessPiece(const pyrix::Vec2& boardPos, const pyrix::Vec2& position, std::shared_ptr<PegSprites> sprites);

    void select();
    void unselect();
    void render(QPainter& canvas) override;

    pyrix::Vec2 boardPos;
    bool isSelected = false;
    bool isValidTarget = false;

private:
    std::shared_ptr<PegSprites> sprites_;
};

} // namespace jump_chess
