/*
 * Moves the duck along straight lines between home and a balloon. moveTo starts a flight from the
 * current position. update advances progress by dt over kFlightSeconds and interpolates linearly.
 * On arrival it runs the callback once, waits kPauseMs on the game-scoped timers, then starts the
 * flight home. The return flight sets isReturning, so its landing neither calls back nor pauses
 * again. Together with pausing_, this keeps isHome false from moveTo until the duck lands at home.
 */
#include "games/binocular_vision/simultaneously_view/duck_balloon/components/duck.h"

#include "engine/rendering/color_filter.h"
#include "games/kit/game_timers.h"

namespace duck_balloon {

Duck::Duck(const pyrix::Vec2& home, double side, GameTimers& timers)
    : PositionComponent(Options{.position = home, .size = pyrix::Vec2(side, side), .anchor = pyrix::Anchor::center}),
      homePosition(home), timers_(timers), paint_(QColor(Qt::black)),
      image_(QStringLiteral("assets/res/img_duck.png"), QStringLiteral("小鸭子图片加载失败: "))
{
    // sourceIn with the paint's own black makes the picture solid black where it is opaque; the
    // multiply mode then darkens what lies under it.
    paint_.setColorFilter(pyrix::ColorFilter::sourceIn(paint_.color()));
    paint_.setCompositionMode(QPainter::CompositionMode_Multiply);
}

void Duck::moveTo(const pyrix::Vec2& target, std::function<void()> callback)
{
    // A tap during a flight is dropped, and the first flight keeps its callback.
    if (isMoving)
        return;
    targetPosition = target;
    startPosition = pyrix::Vec2(position());
    progress = 0;
    isMoving = true;
    isReturning = false;
    onArrive = std::move(callback);
}

void Duck::update(double dt)
{
    if (!isMoving)
        return;
    // At 60 frames a second, dt is about 0.0167, so progress reaches 1 after about 60 frames; at
    // 0.5 the duck is halfway.
    progress += dt / kFlightSeconds;
    if (progress < 1) {
        setPosition(startPosition + (targetPosition - startPosition) * progress);
        return;
    }
    progress = 1;
    setPosition(targetPosition);
    isMoving = false;
    if (isReturning) {
        isReturning = false;
        return;
    }
    // The callback is moved out and cleared before it runs, so it fires once per flight.
    std::function<void()> arrived = std::move(onArrive);
    onArrive = nullptr;
    if (arrived)
        arrived();
    pausing_ = true;
    timers_.after(kPauseMs, [this] { flyHome(); }, GameTimers::Scope::game);
}

void Duck::flyHome()
{
    pausing_ = false;
    startPosition = pyrix::Vec2(position());
    targetPosition = homePosition;
    progress = 0;
    isMoving = true;
    isReturning = true;
}

void Duck::render(QPainter& canvas)
{
    image_.draw(canvas, QRectF(0, 0, size().x(), size().y()), paint_, simultaneously_view::PictureFit::contain);
}

} // namespace duck_balloon
