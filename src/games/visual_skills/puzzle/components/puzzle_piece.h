#pragma once

#include "engine/components/position_component.h"
#include "games/kit/scaled_copy.h"

#include <QImage>
#include <QString>

namespace puzzle {

// One tile of the cut picture. The tile is cut from the puzzle's decoded
// picture once and kept at the size it is drawn, with its border over it.
class PuzzlePiece : public pyrix::PositionComponent {
public:
    static constexpr double kSnapDistance = 20;
    static constexpr QRgb kPlacedBorder = 0x4D4CAF50;
    static constexpr QRgb kLooseBorder = 0x4DFFFFFF;

    PuzzlePiece(QString imagePath, const pyrix::Vec2& gridPosition, const pyrix::Vec2& targetPosition, int gridSize,
                const pyrix::Vec2& position, const pyrix::Vec2& size);

    QString imagePath;
    pyrix::Vec2 gridPosition;
    pyrix::Vec2 targetPosition;
    int gridSize;
    bool placed = false;

    // The puzzle's picture, decoded once for all its tiles; a null picture leaves the tile blank.
    void setPicture(const QImage& picture);
    const QImage& image() const { return image_.source(); }

    // A point in game coordinates, the box's edges included.
    bool containsPoint(const pyrix::Vec2& point) const;
    bool isNearTarget() const;
    void snapToTarget();
    bool isInCorrectPosition() const;

    void render(QPainter& canvas) override;

private:
    ScaledCopy image_; // this tile's cell of the picture
};

} // namespace puzzle
