/*
 * Routes drag reports from the host to the components that own each drag. Start and update build
 * positioned events against the root game and need one. End and cancel carry only the drag id (and
 * velocity), so they reach the recorded owners with or without a game. Owners are recorded per
 * drag id at the start and taken out at the end or the cancel.
 */
#include "engine/gestures/multi_drag_dispatcher.h"

#include "engine/components/core/component_tree_root.h"
#include "engine/events/drag_events.h"
#include "engine/gestures/dispatcher_keys.h"
#include "engine/gestures/input_dispatchers.h"

#include <algorithm>

namespace pyrix {

void MultiDragDispatcher::onRemove()
{
    uninstallInputDispatcher(*this, MultiDragDispatcherKey);
    // Dropping the records lets go of the components they hold.
    records_.clear();
}

void MultiDragDispatcher::handleDragStart(int dragId, const Vec2& globalPosition, PointerDeviceKind kind,
                                          const GlobalToCanvas* toCanvas)
{
    // A start with no root game is dropped and records nothing.
    if (ComponentTreeRoot* game = findRootGame()) {
        DragStartEvent event(*game, dragId, globalPosition, kind, toCanvas);
        onDragStart(event);
    }
}

void MultiDragDispatcher::handleDragUpdate(int dragId, const Vec2& globalPosition, const Vec2& movement,
                                           qint64 timestamp, const GlobalToCanvas* toCanvas)
{
    if (ComponentTreeRoot* game = findRootGame()) {
        DragUpdateEvent event(*game, dragId, timestamp, globalPosition, movement, toCanvas);
        onDragUpdate(event);
    } else if (hasRecordsFor(dragId)) {
        // The game is gone; the owners of the drag have nowhere to be reached from.
        handleDragCancel(dragId);
    }
}

void MultiDragDispatcher::handleDragEnd(int dragId, const Vec2& velocity)
{
    DragEndEvent event(dragId, velocity);
    onDragEnd(event);
}

void MultiDragDispatcher::handleDragCancel(int dragId)
{
    DragCancelEvent event(dragId);
    onDragCancel(event);
}

void MultiDragDispatcher::onDragStart(DragStartEvent& event)
{
    event.deliverAtPoint<DragCallbacks>(event.game(), false, [&](DragCallbacks& target, Component& component) {
        // Each DragCallbacks component the walk reaches is recorded as an owner of this drag
        // before it hears the start.
        records_.add(event.pointerId, component, target);
        target.onDragStart(event);
    });
}

void MultiDragDispatcher::onDragUpdate(DragUpdateEvent& event)
{
    // A drag whose start reached no component is ignored.
    if (!records_.has(event.pointerId)) {
        return;
    }
    // Held for the whole update: a handler may end the drag under the walk.
    const auto owners = records_.copiesOf(event.pointerId);
    // Cleared before the walk, so it lists only the owners that this update reaches.
    updated_.clear();
    event.deliverAtPoint<DragCallbacks>(event.game(), true, [&](DragCallbacks& target, Component& component) {
        const bool owns = std::any_of(owners.begin(), owners.end(),
                                      [&](const auto& r) { return r.component.get() == &component; });
        if (owns) {
            updated_.push_back(&component);
            target.onDragUpdate(event);
        }
    });
    // Owners the walk did not reach (they left the tree) hear the update too,
    // without a trace: they must not read its local points.
    for (const auto& owner : owners) {
        // Example: with owners A and B and only A under the pointer, A hears the update through
        // the walk and B hears it here.
        if (std::find(updated_.begin(), updated_.end(), owner.component.get()) == updated_.end()) {
            owner.callbacks->onDragUpdate(event);
        }
    }
    // Cleared again so no component pointer outlives the update.
    updated_.clear();
}

void MultiDragDispatcher::onDragEnd(DragEndEvent& event)
{
    // The loop walks what take returned, so this drag's records are already gone from records_
    // when the handlers run.
    for (const auto& record : records_.take(event.pointerId)) {
        record.callbacks->onDragEnd(event);
    }
}

void MultiDragDispatcher::onDragCancel(DragCancelEvent& event)
{
    for (const auto& record : records_.take(event.pointerId)) {
        record.callbacks->onDragCancel(event);
    }
}

} // namespace pyrix
