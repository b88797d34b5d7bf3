#pragma once

#include "engine/components/core/component.h"
#include "engine/components/mixins/tap_callbacks.h"
#include "engine/events/event.h"
#include "engine/events/pointer_device_kind.h"
#include "engine/gestures/pointer_records.h"

namespace pyrix {

// Carries the taps of every pointer to the TapCallbacks components under it.
// One per game, a child of the root game, created by the first such component
// to mount (installInputDispatchers). It remembers which components took each
// pointer's tap down, so the up and the cancel reach only those; the up goes
// only to those still under the release point, and ends the pointer's records.
class MultiTapDispatcher : public Component {
public:
    void onRemove() override;

    void handleTapDown(int pointerId, const Vec2& globalPosition, PointerDeviceKind kind,
                       const GlobalToCanvas* toCanvas = nullptr);
    void handleLongTapDown(int pointerId, const Vec2& globalPosition, PointerDeviceKind kind,
                           const GlobalToCanvas* toCanvas = nullptr);
    void handleTapUp(int pointerId, const Vec2& globalPosition, PointerDeviceKind kind,
                     const GlobalToCanvas* toCanvas = nullptr);
    void handleTapCancel(int pointerId);

    void onTapDown(TapDownEvent& event);
    void onLongTapDown(TapDownEvent& event);
    void onTapUp(TapUpEvent& event);
    void onTapCancel(TapCancelEvent& event);

    bool hasRecordsFor(int pointerId) const { return records_.has(pointerId); }
    int recordCount() const { return records_.size(); }

private:
    detail::PointerRecords<TapCallbacks> records_;
};

} // namespace pyrix
