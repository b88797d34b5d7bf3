/*
 * Builds a position component from a shape's options, then applies the paint if one was given.
 */
#include "engine/components/shapes/shape_component.h"

namespace pyrix {

namespace {
PositionComponent::Options positionOptions(const ShapeComponent::Options& options)
{
    PositionComponent::Options result;
    result.position = options.position;
    result.size = options.size;
    result.anchor = options.anchor;
    result.priority = options.priority;
    return result;
}
} // namespace

ShapeComponent::ShapeComponent() : ShapeComponent(Options{}) {}

ShapeComponent::ShapeComponent(const Options& options) : PositionComponent(positionOptions(options))
{
    // Without a given paint, the opaque white default of HasPaint stays.
    if (options.paint) {
        setPaint(*options.paint);
    }
}

} // namespace pyrix
