#include "games/binocular_vision/stereoscopic_view/link_game/components/ball.h"

#include <QPainter>

namespace link_game {

Ball::Ball(BallDepth depth, const pyrix::Vec2& gridPosition, const pyrix::Vec2& position, double side,
           std::shared_ptr<const stereoscopic_view::DepthPictures> pictures)
    : PositionComponent(Options{.position = position, .size = pyrix::Vec2(side, side), .anchor = pyrix::Anchor::center}),
      depth(depth),
      gridPosition(gridPosition),
      pictures_(std::move(pictures))
{
}

double Ball::separation() const { return 0.25 * int(depth) * size().x(); }

void Ball::moveTo(const pyrix::Vec2& target)
{
    targetPosition = target;
    isMoving = true;
}

void Ball::update(double dt)
{
    if (!isMoving || !targetPosition)
        return;
    const pyrix::Vec2 d = *targetPosition - position();
    const double distance = d.length();
    const double step = kSpeed * dt;
    if (distance > 2 && step < distance) {
        setPosition(position() + d * (step / distance));
        return;
    }
    setPosition(*targetPosition);
    isMoving = false;
    targetPosition.reset();
}

void Ball::render(QPainter& canvas)
{
    if (!pictures_ || !pictures_->isLoaded())
        return;
    const double w = size().x();
    pictures_->draw(canvas, QPointF(w / 2, w / 2), int(depth));
    if (isSelected) {
        canvas.setPen(QPen(QColor::fromRgba(0xFF000000), 2));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(QRectF(0, 0, w, w));
    }
}

} // namespace link_game
