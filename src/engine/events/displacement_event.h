#pragma once

#include "engine/components/core/component.h"
#include "engine/events/event.h"

#include <optional>
#include <utility>
#include <vector>

namespace pyrix {

// An event over a start and an end point (a movement). Its trace holds the
// pair in the coordinates of each component on the way down.
class DisplacementEvent : public LocationContextEvent {
public:
    using PointPair = std::pair<Vec2, Vec2>;

    DisplacementEvent(ComponentTreeRoot& game, const Vec2& deviceStartPosition, const Vec2& deviceEndPosition,
                      const GlobalToCanvas* toCanvas = nullptr);

    const Vec2& deviceStartPosition() const { return deviceStartPosition_; }
    const Vec2& deviceEndPosition() const { return deviceEndPosition_; }
    const Vec2& canvasStartPosition() const;
    const Vec2& canvasEndPosition() const;
    const Vec2& canvasPosition() const { return canvasStartPosition(); }

    // Only meaningful while a delivery visits the handling component; outside
    // one they fall back to the canvas points.
    const Vec2& localStartPosition() const;
    const Vec2& localEndPosition() const;
    // The movement in the handling component's coordinates: scaled and turned
    // by the transforms on the way, never shifted by them.
    Vec2 localDelta() const { return localEndPosition() - localStartPosition(); }
    const std::vector<PointPair>& renderingTrace() const { return renderingTrace_; }

    // Visits every component reachable from root, deepest and topmost first,
    // with the pair converted into its coordinates; no point test is made, and
    // a subtree whose conversion fails is skipped. visit returns false to stop.
    void collectApplicableChildren(Component& root, const Component::Visitor& visit);

    // Like PositionEvent::deliverAtPoint, over collectApplicableChildren.
    template <typename T, typename Handler>
    void deliverAtPoint(Component& root, bool deliverToAll, Handler&& handler)
    {
        collectApplicableChildren(root, deliveringTo<T>(deliverToAll, handler));
    }

private:
    bool walk(Component& component, const Component::Visitor& visit);

    Vec2 deviceStartPosition_;
    Vec2 deviceEndPosition_;
    const GlobalToCanvas* toCanvas_;
    mutable std::optional<Vec2> canvasStartPosition_;
    mutable std::optional<Vec2> canvasEndPosition_;
    std::vector<PointPair> renderingTrace_;
};

} // namespace pyrix
