#include "engine/gestures/multi_tap_dispatcher.h"

#include "engine/components/core/component_tree_root.h"
#include "engine/events/tap_events.h"
#include "engine/gestures/dispatcher_keys.h"
#include "engine/gestures/record_holder.h"

#include <algorithm>

namespace pyrix {

void MultiTapDispatcher::onRemove()
{
    if (ComponentTreeRoot* game = findRootGame()) {
        if (game->findByKey(MultiTapDispatcherKey).get() == this) {
            game->unregisterKey(MultiTapDispatcherKey);
        }
    }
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
        TaggedComponent<TapCallbacks> record{event.pointerId, detail::holdForRecord(component), &target};
        if (std::find(records_.begin(), records_.end(), record) == records_.end()) {
            records_.push_back(std::move(record));
        }
        target.onTapDown(event);
    });
}

void MultiTapDispatcher::onLongTapDown(TapDownEvent& event)
{
    event.deliverAtPoint<TapCallbacks>(event.game(), true, [&](TapCallbacks& target, Component& component) {
        const bool recorded = std::any_of(records_.begin(), records_.end(), [&](const auto& r) {
            return r.pointerId == event.pointerId && r.component.get() == &component;
        });
        if (recorded) {
            target.onLongTapDown(event);
        }
    });
}

void MultiTapDispatcher::onTapUp(TapUpEvent& event)
{
    event.deliverAtPoint<TapCallbacks>(event.game(), true, [&](TapCallbacks& target, Component& component) {
        const auto found = std::find_if(records_.begin(), records_.end(), [&](const auto& r) {
            return r.pointerId == event.pointerId && r.component.get() == &component;
        });
        if (found != records_.end()) {
            records_.erase(found);
            target.onTapUp(event);
        }
    });
    // Records of components no longer under the release get no up. Every press
    // has a pointer id of its own, so nothing could ever match them again: kept,
    // they would only hold removed components alive (a tapped balloon that
    // pops at once would never be freed).
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [&](const auto& r) { return r.pointerId == event.pointerId; }),
                   records_.end());
}

void MultiTapDispatcher::onTapCancel(TapCancelEvent& event)
{
    // Taken out first: a handler may start or cancel other taps.
    std::vector<TaggedComponent<TapCallbacks>> cancelled;
    const auto split = std::stable_partition(records_.begin(), records_.end(),
                                             [&](const auto& r) { return r.pointerId != event.pointerId; });
    std::move(split, records_.end(), std::back_inserter(cancelled));
    records_.erase(split, records_.end());
    for (const auto& record : cancelled) {
        record.callbacks->onTapCancel(event);
    }
}

bool MultiTapDispatcher::hasRecordsFor(int pointerId) const
{
    return std::any_of(records_.begin(), records_.end(), [&](const auto& r) { return r.pointerId == pointerId; });
}

} // namespace pyrix
