/*
 * Gives a cancelled drag to onDragEnd as an end with zero velocity, under the same drag id.
 */
#include "engine/components/mixins/drag_callbacks.h"

#include "engine/events/drag_events.h"

namespace pyrix {

bool DragCallbacks::onDragCancel(DragCancelEvent& event)
{
    DragEndEvent end = event.toDragEnd();
    return onDragEnd(end);
}

} // namespace pyrix
