/*
 * Keeps an event's window point and works out the canvas and local points from it on demand.
 */
#include "engine/events/position_event.h"

namespace pyrix {

PositionEvent::PositionEvent(ComponentTreeRoot& game, const Vec2& devicePosition, const GlobalToCanvas* toCanvas)
    : LocationContextEvent(game), devicePosition_(devicePosition), toCanvas_(toCanvas)
{
}

const Vec2& PositionEvent::canvasPosition() const
{
    // The mapping runs once, and later reads return the cached canvas point.
    if (!canvasPosition_) {
        canvasPosition_.emplace(mapToCanvas(toCanvas_, devicePosition_));
    }
    return *canvasPosition_;
}

const Vec2& PositionEvent::localPosition() const
{
    return renderingTrace_.empty() ? canvasPosition() : renderingTrace_.back();
}

} // namespace pyrix
