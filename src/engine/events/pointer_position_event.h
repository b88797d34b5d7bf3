#pragma once

#include "engine/events/pointer_device_kind.h"
#include "engine/events/position_event.h"

#include <QLatin1String>
#include <QString>

namespace pyrix {

// An event of one pointer at one point: the tap downs and ups, and a drag's start.
class PointerPositionEvent : public PositionEvent {
public:
    PointerPositionEvent(ComponentTreeRoot& game, int pointerId, const Vec2& devicePosition,
                         PointerDeviceKind deviceKind = PointerDeviceKind::unknown,
                         const GlobalToCanvas* toCanvas = nullptr)
        : PositionEvent(game, devicePosition, toCanvas), pointerId(pointerId), deviceKind(deviceKind)
    {
    }

    const int pointerId;
    const PointerDeviceKind deviceKind;

protected:
    // "name(canvasPosition: ..., devicePosition: ..., idLabel: ..., deviceKind: ...)"
    QString describe(QLatin1String name, QLatin1String idLabel = QLatin1String("pointerId")) const;
};

} // namespace pyrix
