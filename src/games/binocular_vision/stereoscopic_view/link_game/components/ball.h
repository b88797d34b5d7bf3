#pragma once

#include "engine/components/position_component.h"
#include "games/binocular_vision/stereoscopic_view/components/depth_pictures.h"

#include <memory>
#include <optional>

namespace link_game {

// The index is the depth's share of the ball's side between its red and blue copies: 0, ¼, ½.
enum class BallDepth { inPlane, middle, deep };
constexpr int kDepthCount = 3;

// One ball of the board, centred on its cell; it looks like the others and
// differs only in the disparity of its picture pair.
class Ball : public pyrix::PositionComponent {
public:
    static constexpr double kSpeed = 500; // px/s

    Ball(BallDepth depth, const pyrix::Vec2& gridPosition, const pyrix::Vec2& position, double side,
         std::shared_ptr<const stereoscopic_view::DepthPictures> pictures);

    // The red-blue separation for this ball's depth, in pixels.
    double separation() const;
    void moveTo(const pyrix::Vec2& target);

    void update(double dt) override;
    void render(QPainter& canvas) override;

    const BallDepth depth;
    bool isSelected = false;
    pyrix::Vec2 gridPosition; // x = column, y = row
    bool isMoving = false;
    std::optional<pyrix::Vec2> targetPosition;

private:
    std::shared_ptr<const stereoscopic_view::DepthPictures> pictures_;
};

using BallPtr = std::shared_ptr<Ball>;

} // namespace link_game
