#pragma once

#include "engine/components/position_component.h"
#include "games/kit/scaled_copy.h"
#include "games/visual_skills/animal_link/components/animal_type.h"

#include <QImage>
#include <optional>

namespace animal_link {

// One fruit of the board, drawn centred on its position, the centre of its
// cell. It glides to a target at 500 px/s.
class AnimalTile : public pyrix::PositionComponent {
public:
    static constexpr double kSpeed = 500;
    static constexpr double kSnap = 2;
    static constexpr QRgb kSelection = 0x4D2196F3;

    AnimalTile(AnimalType type, const pyrix::Vec2& position, const pyrix::Vec2& size, const pyrix::Vec2& gridPosition);

    AnimalType type;
    bool isSelected = false;
    std::optional<QImage> image;
    pyrix::Vec2 gridPosition; // (column, row)
    bool isMoving = false;
    std::optional<pyrix::Vec2> targetPosition;

    int column() const { return int(gridPosition.x()); }
    int row() const { return int(gridPosition.y()); }

    // Takes the kind's decoded picture; a null one leaves the tile blank.
    void setPicture(const QImage& picture);
    void moveTo(const pyrix::Vec2& target);

    void update(double dt) override;
    void render(QPainter& canvas) override;

private:
    ScaledCopy drawn_;
};

} // namespace animal_link
