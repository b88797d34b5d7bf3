/*
 * Carries a movement's start and end points from device coordinates down a component tree. The
 * canvas points are computed on first use and cached. collectApplicableChildren seeds a trace with
 * the canvas pair; walk then pushes each child's converted pair before descending into that child
 * and pops it afterwards, so the trace's last entry is always the pair of the component being
 * visited. The local accessors read that last entry, which is why they only mean something during
 * a visit.
 */
#include "engine/events/displacement_event.h"

#include "engine/components/core/component_set.h"
#include "engine/components/core/coordinate_transform.h"

namespace pyrix {

DisplacementEvent::DisplacementEvent(ComponentTreeRoot& game, const Vec2& deviceStartPosition,
                                     const Vec2& deviceEndPosition, const GlobalToCanvas* toCanvas)
    : LocationContextEvent(game),
      deviceStartPosition_(deviceStartPosition),
      deviceEndPosition_(deviceEndPosition),
      toCanvas_(toCanvas)
{
}

const Vec2& DisplacementEvent::canvasStartPosition() const
{
    // mapToCanvas runs at most once per point; later calls reuse the stored result.
    if (!canvasStartPosition_) {
        canvasStartPosition_.emplace(mapToCanvas(toCanvas_, deviceStartPosition_));
    }
    return *canvasStartPosition_;
}

const Vec2& DisplacementEvent::canvasEndPosition() const
{
    if (!canvasEndPosition_) {
        canvasEndPosition_.emplace(mapToCanvas(toCanvas_, deviceEndPosition_));
    }
    return *canvasEndPosition_;
}

const Vec2& DisplacementEvent::localStartPosition() const
{
    // The top of the trace is the visited component's pair. An empty trace means no walk is
    // running.
    return renderingTrace_.empty() ? canvasStartPosition() : renderingTrace_.back().first;
}

const Vec2& DisplacementEvent::localEndPosition() const
{
    return renderingTrace_.empty() ? canvasEndPosition() : renderingTrace_.back().second;
}

void DisplacementEvent::collectApplicableChildren(Component& root, const Component::Visitor& visit)
{
    renderingTrace_.clear();
    // The root's pair is the canvas pair itself.
    renderingTrace_.emplace_back(canvasStartPosition(), canvasEndPosition());
    walk(root, visit);
    // Cleared afterwards, so the local accessors fall back to the canvas points.
    renderingTrace_.clear();
}

// On entry the trace already ends with the pair in component's coordinates.
bool DisplacementEvent::walk(Component& component, const Component::Visitor& visit)
{
    if (component.hasChildren()) {
        ComponentSet& children = component.children();
        // Goes from last to first, so the topmost child is visited first.
        for (int i = children.size() - 1; i >= 0; --i) {
            if (i >= children.size()) {
                continue; // a handler shrank the set under the walk
            }
            // Copies the pointer out of the set before any handler runs, instead of keeping a
            // reference into the set.
            const ComponentPtr child = children.ptrAt(i);
            PointPair pair = renderingTrace_.back();
            // A child without coordinates of its own inherits its parent's pair unchanged.
            if (const CoordinateTransform* transform = child->asCoordinateTransform()) {
                const std::optional<Vec2> start = transform->parentToLocal(pair.first);
                const std::optional<Vec2> end = transform->parentToLocal(pair.second);
                // If either point cannot be converted, the child's whole subtree is skipped.
                if (!start || !end) {
                    continue;
                }
                pair = {*start, *end};
            }
            renderingTrace_.push_back(pair);
            const bool goOn = walk(*child, visit);
            renderingTrace_.pop_back();
            // A false from any visit stops the whole walk at every level on the way up.
            if (!goOn) {
                return false;
            }
        }
    }
    // Children are visited before the component itself, so the deepest match comes first.
    return visit(component);
}

} // namespace pyrix
