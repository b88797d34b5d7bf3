/*
 * Implements a draggable fruit. A drag start records the grip offset and stops any flight home. A
 * drag end calls sendHome. update moves a returning fruit toward originalPosition at a fixed
 * speed. It is drawn as a red-first stereo pair at its depth's disparity.
 */
#include "games/binocular_vision/stereoscopic_view/fruit_game/components/fruit.h"

#include "engine/events/drag_events.h"
#include "games/kit/picture_store.h"

#include <algorithm>

namespace fruit_game {

Fruit::Fruit(FruitType type, StereoDepth depth, const pyrix::Vec2& position,
             std::shared_ptr<stereoscopic_view::PicturePairs> pairs)
    : PositionComponent(Options{.position = position, .size = pyrix::Vec2(kSide, kSide)}),
      type(type),
      depth(depth),
      image(storedPicture(picturePath(type)).image),
      originalPosition(position),
      pairs_(std::move(pairs))
{
}

void Fruit::sendHome()
{
    isDragging = false;
    isReturning = true;
}

bool Fruit::onDragStart(pyrix::DragStartEvent& event)
{
    // Catching a fruit on its way home stops it there.
    isReturning = false;
    isDragging = true;
    // The offset runs from the fruit's top-left corner to the grip point.
    dragOffset = event.canvasPosition() - position();
    return false;
}

bool Fruit::onDragUpdate(pyrix::DragUpdateEvent& event)
{
    // Without a recorded offset, the drag has not started on this fruit.
    if (!isDragging || !dragOffset)
        return false;
    setPosition(event.canvasStartPosition() - *dragOffset);
    return false;
}

bool Fruit::onDragEnd(pyrix::DragEndEvent&)
{
    sendHome();
    return false;
}

void Fruit::update(double dt)
{
    if (!isReturning)
        return;
    // Each frame covers dt × 1500 px, as a fraction of the remaining distance clamped to 1. At 300
    // px away and dt 0.016, the fraction is 0.08, a 24 px step. Under 1 px away, the fruit snaps
    // home and stops.
    const pyrix::Vec2 way = originalPosition - position();
    const double distance = way.length();
    if (distance > 1) {
        setPosition(position() + way * std::clamp(dt * kReturnSpeed / distance, 0.0, 1.0));
    } else {
        setPosition(originalPosition);
        isReturning = false;
    }
}

void Fruit::render(QPainter& canvas)
{
    pairs_->draw(canvas, image, QRectF(0, 0, size().x(), size().y()), disparityOf(depth),
                 stereoscopic_view::PairColors::redFirst());
}

} // namespace fruit_game
