#pragma once

#include "engine/events/event.h"
#include "engine/events/pointer_position_event.h"

#include <QString>

namespace pyrix {

// A pointer went down on the game; also sent for a long-tap down.
class TapDownEvent : public PointerPositionEvent {
public:
    using PointerPositionEvent::PointerPositionEvent;
    QString toString() const;
};

// A tapping pointer was released; devicePosition is the release point.
class TapUpEvent : public PointerPositionEvent {
public:
    using PointerPositionEvent::PointerPositionEvent;
    QString toString() const;
};

// A pointer stopped being a tap (it moved away, or its press was lost).
class TapCancelEvent : public Event {
public:
    explicit TapCancelEvent(int pointerId) : pointerId(pointerId) {}
    QString toString() const;

    const int pointerId;
};

} // namespace pyrix
