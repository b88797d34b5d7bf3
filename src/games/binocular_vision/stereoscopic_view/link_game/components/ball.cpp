/*
 * Gives each ball its red–blue offset from its depth and draws the square frame around a selected
 * ball.
 */
#include "games/binocular_vision/stereoscopic_view/link_game/components/ball.h"

#include <QPainter>

namespace link_game {

Ball::Ball(BallDepth depth, const pyrix::Vec2& gridPosition, const pyrix::Vec2& position, double side,
           std::shared_ptr<const stereoscopic_view::DepthPictures> pictures)
    : DepthPiece(int(depth), gridPosition, position, pyrix::Vec2(side, side), std::move(pictures)), depth(depth)
{
}

// For example, a 52 px ball gets 0 for inPlane, 13 for middle and 26 for deep.
double Ball::separation() const { return 0.25 * int(depth) * size().x(); }

void Ball::renderSelection(QPainter& canvas, double w)
{
    canvas.setPen(QPen(QColor::fromRgba(0xFF000000), 2));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(QRectF(0, 0, w, w));
}

} // namespace link_game
