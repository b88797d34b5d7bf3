/*
 * Routes tap reports to TapCallbacks components, recording at each press the components it reached
 * under its pointer id. Down, long down and up are positioned events built against the root game
 * and are dropped without one. Cancel carries only the id and reaches the recorded components
 * wherever they are.
 */
#include "engine/gestures/multi_tap_dispatcher.h"

#include "engine/components/core/component_tree_root.h"
#include "engine/events/tap_events.h"
#include "engine/gestures/dispatcher_keys.h"
#include "engine/gestures/input_dispatchers.h"

namespace pyrix {

void MultiTapDispatcher::onRemove()
{
    uninstallInputDispatcher(*this, MultiTapDispatcherKey);
    records_.clear();
}

void MultiTapDispatcher::handleTapDown(int pointerId, const Vec2& globalPosition, PointerDeviceKind kind,
                                       const GlobalToCanvas* toCanvas)
{
    if (ComponentTreeRoot* game = findRootGame()) {
        TapDownEvent event(*game, pointerId, globalPosition, kind, toCanvas);
        onTapDown(event);
    }
}

void MultiTapDispatcher::handleLongTapDown(int pointerId, const Vec2& globalPosition, PointerDeviceKind kind,
                                           const GlobalToCanvas* toCanvas)
{
    if (ComponentTreeRoot* game = findRootGame()) {
        TapDownEvent event(*game, pointerId, globalPosition, kind, toCanvas);
        onLongTapDown(event);
    }
}

void MultiTapDispatcher::handleTapUp(int pointerId, const Vec2& globalPosition, PointerDeviceKind kind,
                                     const GlobalToCanvas* toCanvas)
{
    if (ComponentTreeRoot* game = findRootGame()) {
        TapUpEvent event(*game, pointerId, globalPosition, kind, toCanvas);
        onTapUp(event);
    }
}

void MultiTapDispatcher::handleTapCancel(int pointerId)
{
    TapCancelEvent event(pointerId);
    onTapCancel(event);
}

void MultiTapDispatcher::onTapDown(TapDownEvent& event)
{
    event.deliverAtPoint<TapCallbacks>(event.game(), false, [&](TapCallbacks& target, Component& component) {
        // Each component under the press is recorded before its handler runs.
        records_.add(event.pointerId, component, target);
        target.onTapDown(event);
    });
}

void MultiTapDispatcher::onLongTapDown(TapDownEvent& event)
{
    event.deliverAtPoint<TapCallbacks>(event.game(), true, [&](TapCallbacks& target, Component& component) {
        // The long press goes only to components that took this pointer's down and are still under
        // it. Their records stay for the up.
        if (records_.has(event.pointerId, component)) {
            target.onLongTapDown(event);
        }
    });
}

void MultiTapDispatcher::onTapUp(TapUpEvent& event)
{
    event.deliverAtPoint<TapCallbacks>(event.game(), true, [&](TapCallbacks& target, Component& component) {
        // erase reports whether this component had a record for the pointer, so a component the
        // finger slid onto gets no up.
        if (records_.erase(event.pointerId, component)) {
            target.onTapUp(event);
        }
    });
    // Records of components no longer under the release get no up. Every press
    // has a pointer id of its own, so nothing could ever match them again: kept,
    // they would only hold removed components alive (a tapped balloon that
    // pops at once would never be freed).
    records_.eraseAll(event.pointerId);
}

void MultiTapDispatcher::onTapCancel(TapCancelEvent& event)
{
    // take empties the pointer's records before the handlers run, and the cancel reaches recorded
    // components even if they are no longer under the pointer.
    for (const auto& record : records_.take(event.pointerId)) {
        record.callbacks->onTapCancel(event);
    }
}

} // namespace pyrix
