#pragma once

#include "games/binocular_vision/stereoscopic_view/components/depth_piece.h"

#include <memory>

namespace link_game {

// The index is the depth's share of the ball's side between its red and blue copies: 0, ¼, ½.
enum class BallDepth { inPlane, middle, deep };
constexpr int kDepthCount = 3;

// One ball of the board; a selected one is framed by a square.
class Ball : public stereoscopic_view::DepthPiece {
public:
    Ball(BallDepth depth, const pyrix::Vec2& gridPosition, const pyrix::Vec2& position, double side,
         std::shared_ptr<const stereoscopic_view::DepthPictures> pictures);

    // The red-blue separation for this ball's depth, in pixels.
    double separation() const;

    const BallDepth depth;

protected:
    void renderSelection(QPainter& canvas, double w) override;
};

using BallPtr = std::shared_ptr<Ball>;

} // namespace link_game
