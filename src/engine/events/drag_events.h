#pragma once

#include "engine/events/displacement_event.h"
#include "engine/events/event.h"
#include "engine/events/pointer_position_event.h"

#include <QString>

namespace pyrix {

// The pointer id of every drag event is the engine's drag id, not the
// platform's pointer id.

// A drag began; devicePosition is where the pointer was pressed.
class DragStartEvent : public PointerPositionEvent {
public:
    using PointerPositionEvent::PointerPositionEvent;
    QString toString() const;
};

// A dragging pointer moved. The start point is where the pointer is now and
// the end point that plus the movement, so localDelta is the movement in the
// handling component's coordinates.
class DragUpdateEvent : public DisplacementEvent {
public:
    DragUpdateEvent(ComponentTreeRoot& game, int pointerId, qint64 timestamp, const Vec2& currentPosition,
                    const Vec2& movement, const GlobalToCanvas* toCanvas = nullptr)
        : DisplacementEvent(game, currentPosition, currentPosition + movement, toCanvas),
          pointerId(pointerId),
          timestamp(timestamp)
    {
    }
    QString toString() const;

    const int pointerId;
    // Milliseconds of the router's clock at the move.
    const qint64 timestamp;
};

class DragEndEvent : public Event {
public:
    DragEndEvent(int pointerId, const Vec2& velocity) : pointerId(pointerId), velocity(velocity) {}
    QString toString() const;

    const int pointerId;
    // Pixels per second at the release.
    const Vec2 velocity;
};

class DragCancelEvent : public Event {
public:
    explicit DragCancelEvent(int pointerId) : pointerId(pointerId) {}
    // The same drag ended with no velocity.
    DragEndEvent toDragEnd() const { return DragEndEvent(pointerId, Vec2{}); }
    QString toString() const;

    const int pointerId;
};

} // namespace pyrix
