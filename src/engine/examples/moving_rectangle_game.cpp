/*
 * Runs the demo game. onLoad creates and places the two boxes. layOut sizes them from the canvas
 * and carries the red box's position across a resize, using laidOutFor_, the size of the last
 * layout. update moves the red box each frame by the steering that onKeyEvent derives from the
 * held arrows.
 */
#include "engine/examples/moving_rectangle_game.h"

#include <QKeyEvent>

namespace pyrixdemo {

using pyrix::Anchor;
using pyrix::Vec2;

std::optional<QFuture<void>> MovingRectangleGame::onLoad()
{
    blue_ = std::make_shared<DemoRectangle>(QColor::fromRgba(0xFF0000FF), QPainter::CompositionMode_Multiply, 0);
    red_ = std::make_shared<DemoRectangle>(QColor::fromRgba(0xFFFF0000), QPainter::CompositionMode_Multiply, 1);
    blue_->setAnchor(Anchor::center);
    add(blue_);
    add(red_);
    const Vec2& canvas = size();
    // On an 800 by 600 canvas the red box starts at (160, 210); layOut then gets the current size
    // as "previous", so the scale factor is 1 and that place stays.
    red_->setPosition(Vec2{canvas.x() * 0.2, canvas.y() * 0.35});
    layOut(canvas);
    return std::nullopt;
}

void MovingRectangleGame::onGameResize(const Vec2& newSize)
{
    // Read before the base class resizes, because layOut overwrites it with the new size.
    const Vec2 previous = laidOutFor_;
    PyrixGame::onGameResize(newSize);
    // Before onLoad the boxes do not exist, so an early resize only reaches the base class.
    if (red_) {
        layOut(previous);
    }
}

// The red box keeps its place relative to the canvas.
void MovingRectangleGame::layOut(const Vec2& previous)
{
    const Vec2& canvas = size();
    blue_->setPosition(canvas * 0.5);
    blue_->setSize(Vec2{canvas.x() * 0.4, canvas.y() * 0.5});
    red_->setSize(Vec2{canvas.x() * 0.25, canvas.y() * 0.3});
    // A previous side of zero or less skips the scaling, which divides by it. Going from 800 by
    // 600 to 1600 by 600 moves a red box at (160, 210) to (320, 210).
    if (previous.x() > 0 && previous.y() > 0) {
        const Vec2& at = red_->position();
        red_->setPosition(Vec2{at.x() * canvas.x() / previous.x(), at.y() * canvas.y() / previous.y()});
    }
    laidOutFor_ = canvas;
}

void MovingRectangleGame::update(double dt)
{
    PyrixGame::update(dt);
    if (!red_ || !red_->isMounted()) {
        return;
    }
    const Vec2& canvas = size();
    // Both terms scale with dt: with dt 0.5 and Right held, x grows by 60 + 100 = 160.
    Vec2 at = red_->position() + Vec2{driftSpeed, 0} * dt + steering_ * (steerSpeed * dt);
    const double width = red_->size().x();
    // On an 800-wide canvas with a 200-wide box, x 801 becomes -200 (just off the left), and x
    // -201 becomes 800.
    if (at.x() > canvas.x()) {
        at.setX(-width);
    } else if (at.x() < -width) {
        at.setX(canvas.x());
    }
    // The upper bound floors at 0, so a box taller than the canvas is pinned to the top instead of
    // giving std::clamp an inverted range.
    at.setY(std::clamp(at.y(), 0.0, std::max(0.0, canvas.y() - red_->size().y())));
    red_->setPosition(at);
}

bool MovingRectangleGame::onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed)
{
    // Recomputed from the whole held set on every key event, so opposite arrows cancel to 0 and a
    // release stops the push.
    steering_ = Vec2{(keysPressed.contains(Qt::Key_Right) ? 1.0 : 0.0) - (keysPressed.contains(Qt::Key_Left) ? 1.0 : 0.0),
                     (keysPressed.contains(Qt::Key_Down) ? 1.0 : 0.0) - (keysPressed.contains(Qt::Key_Up) ? 1.0 : 0.0)};
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

} // namespace pyrixdemo
