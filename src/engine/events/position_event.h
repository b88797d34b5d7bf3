#pragma once

#include "engine/components/core/component.h"
#include "engine/events/event.h"

#include <optional>
#include <vector>

namespace pyrix {

// An event at one point. The point is given in window coordinates; the canvas
// point is worked out on first read, and the local point is the one in the
// coordinates of the component whose handler is running.
class PositionEvent : public LocationContextEvent {
public:
    PositionEvent(ComponentTreeRoot& game, const Vec2& devicePosition, const GlobalToCanvas* toCanvas = nullptr);

    const Vec2& devicePosition() const { return devicePosition_; }
    const Vec2& canvasPosition() const;
    // Only meaningful inside a handler of a delivery; outside one it is the canvas point.
    const Vec2& localPosition() const;
    const std::vector<Vec2>& renderingTrace() const { return renderingTrace_; }

    // Hands the event to the components of kind T under the point, the topmost
    // and deepest first and the root last: only the first unless deliverToAll
    // (or a handler sets continuePropagation). The walk is lazy and stops as
    // soon as propagation is off.
    template <typename T, typename Handler>
    void deliverAtPoint(Component& root, bool deliverToAll, Handler&& handler)
    {
        renderingTrace_.clear();
        root.componentsAtPoint(canvasPosition(), renderingTrace_, deliveringTo<T>(deliverToAll, handler));
        renderingTrace_.clear();
    }

private:
    Vec2 devicePosition_;
    const GlobalToCanvas* toCanvas_;
    mutable std::optional<Vec2> canvasPosition_;
    std::vector<Vec2> renderingTrace_;
};

} // namespace pyrix
