/*
 * Builds a rectangle as a four-vertex polygon and rebuilds those vertices whenever the size vector
 * changes.
 */
#include "engine/components/shapes/rectangle_component.h"

namespace pyrix {

RectangleComponent::RectangleComponent() : RectangleComponent(Options{}) {}

RectangleComponent::RectangleComponent(const Options& options)
    : PolygonComponent(sizeToVertices(options.size.value_or(Vec2())), options)
{
    // Rebuilds with the current anchor, but refreshVertices shifts the corners to start at (0, 0),
    // so the anchor's shift does not remain in the stored vertices.
    size().addListener([this] { refreshVertices(sizeToVertices(size(), anchor())); });
}

std::vector<Vec2> RectangleComponent::sizeToVertices(const Vec2& size, const Anchor& anchor)
{
    const double w = size.x();
    const double h = size.y();
    const double left = -w * anchor.x();
    const double top = -h * anchor.y();
    // For example, size (40, 20) at anchor (0, 0) gives (0,0), (0,20), (40,20), (40,0).
    return {Vec2(left, top), Vec2(left, h + top), Vec2(w + left, h + top), Vec2(w + left, top)};
}

} // namespace pyrix
