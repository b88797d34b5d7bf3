/*
 * Paddle and brick components. Both are placed by their centre through centred, and each is drawn
 * as a filled rectangle in its paint colour.
 */
#include "games/binocular_vision/simultaneously_view/bounce_ball/components/paddle.h"

#include <QPainter>

namespace bounce_ball {
namespace {
// Centre anchoring makes position() the middle of the box, which Ball::checkCollision and the
// game's steering bounds rely on.
pyrix::PositionComponent::Options centred(const pyrix::Vec2& centre, const pyrix::Vec2& size)
{
    return {.position = centre, .size = size, .anchor = pyrix::Anchor::center};
}
} // namespace

Paddle::Paddle(const pyrix::Vec2& centre, const pyrix::Vec2& size) : PositionComponent(centred(centre, size)) {}

// Sits 40 px above the area's bottom, 20 px lower than Ball::reset serves from.
void Paddle::reset(const QRectF& area) { setPosition({area.center().x(), area.bottom() - 40}); }

// Half its height above the box's centre, where the lifted collision box is.
void Paddle::render(QPainter& canvas)
{
    const double w = size().x();
    const double h = size().y();
    canvas.fillRect(QRectF(0, -h / 2, w, h), paint.color());
}

Brick::Brick(const pyrix::Vec2& centre, const pyrix::Vec2& size, const QColor& color)
    : PositionComponent(centred(centre, size)), color(color), paint_(color)
{
}

void Brick::render(QPainter& canvas)
{
    const double w = size().x();
    const double h = size().y();
    // w/2 − 2 − w/2 is −2, so the rectangle starts at x = −2 and y = 2 − h/2: 2 px left of and 2
    // px below where Paddle::render starts its own.
    canvas.fillRect(QRectF(w / 2 - 2 - w / 2, 2 - h / 2, w, h), paint_.color());
}

} // namespace bounce_ball
