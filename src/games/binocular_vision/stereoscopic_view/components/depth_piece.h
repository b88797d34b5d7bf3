#pragma once

#include "engine/components/position_component.h"
#include "games/binocular_vision/stereoscopic_view/components/depth_pictures.h"

#include <memory>
#include <optional>

namespace stereoscopic_view {

// A piece of a depth board, centred on its cell: it looks like the others and
// differs only in the disparity of its picture pair. It glides to a target at
// a steady speed; each game marks a selected piece in its own way.
class DepthPiece : public pyrix::PositionComponent {
public:
    static constexpr double kSpeed = 500; // px/s

    DepthPiece(int depthIndex, const pyrix::Vec2& gridPosition, const pyrix::Vec2& position, const pyrix::Vec2& size,
               std::shared_ptr<const DepthPictures> pictures);

    void moveTo(const pyrix::Vec2& target);

    void update(double dt) override;
    void render(QPainter& canvas) override;

    bool isSelected = false;
    pyrix::Vec2 gridPosition; // x = column, y = row
    bool isMoving = false;
    std::optional<pyrix::Vec2> targetPosition;

protected:
    // Over the picture pair of a selected piece, in the piece's box of side w.
    virtual void renderSelection(QPainter& canvas, double w) = 0;

private:
    int depthIndex_;
    std::shared_ptr<const DepthPictures> pictures_;
};

} // namespace stereoscopic_view
