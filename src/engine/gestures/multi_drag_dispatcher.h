#pragma once

#include "engine/components/core/component.h"
#include "engine/components/mixins/drag_callbacks.h"
#include "engine/events/event.h"
#include "engine/events/pointer_device_kind.h"
#include "engine/gestures/pointer_records.h"

#include <vector>

namespace pyrix {

// Carries drags to DragCallbacks components. A drag belongs to the component
// that took its start; every later report of it goes there, wherever the
// pointer is and even once that component has left the tree. One per game, a
// child of the root game (installInputDispatchers).
class MultiDragDispatcher : public Component {
public:
    void onRemove() override;

    void handleDragStart(int dragId, const Vec2& globalPosition, PointerDeviceKind kind,
                         const GlobalToCanvas* toCanvas = nullptr);
    void handleDragUpdate(int dragId, const Vec2& globalPosition, const Vec2& movement, qint64 timestamp,
                          const GlobalToCanvas* toCanvas = nullptr);
    void handleDragEnd(int dragId, const Vec2& velocity);
    void handleDragCancel(int dragId);

    void onDragStart(DragStartEvent& event);
    void onDragUpdate(DragUpdateEvent& event);
    void onDragEnd(DragEndEvent& event);
    void onDragCancel(DragCancelEvent& event);

    bool hasRecordsFor(int dragId) const { return records_.has(dragId); }
    int recordCount() const { return records_.size(); }

private:
    detail::PointerRecords<DragCallbacks> records_;
    // Reused by every update, so a drag allocates nothing per move.
    std::vector<const Component*> updated_;
};

} // namespace pyrix
