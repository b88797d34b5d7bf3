#pragma once

#include "engine/events/event.h"
#include "engine/events/pointer_device_kind.h"
#include "engine/events/position_event.h"

#include <QString>

namespace pyrix {

// A pointer went down on the game; also sent for a long-tap down.
class TapDownEvent : public PositionEvent {
public:
    TapDownEvent(ComponentTreeRoot& game, int pointerId, const Vec2& devicePosition,
                 PointerDeviceKind deviceKind = PointerDeviceKind::unknown, const GlobalToCanvas* toCanvas = nullptr)
        : PositionEvent(game, devicePosition, toCanvas), pointerId(pointerId), deviceKind(deviceKind)
    {
    }
    QString toString() const;

    const int pointerId;
    const PointerDeviceKind deviceKind;
};

// A tapping pointer was released; devicePosition is the release point.
class TapUpEvent : public PositionEvent {
public:
    TapUpEvent(ComponentTreeRoot& game, int pointerId, const Vec2& devicePosition,
               PointerDeviceKind deviceKind = PointerDeviceKind::unknown, const GlobalToCanvas* toCanvas = nullptr)
        : PositionEvent(game, devicePosition, toCanvas), pointerId(pointerId), deviceKind(deviceKind)
    {
    }
    QString toString() const;

    const int pointerId;
    const PointerDeviceKind deviceKind;
};

// A pointer stopped being a tap (it moved away, or its press was lost).
class TapCancelEvent : public Event {
public:
    explicit TapCancelEvent(int pointerId) : pointerId(pointerId) {}
    QString toString() const;

    const int pointerId;
};

} // namespace pyrix
