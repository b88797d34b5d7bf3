#pragma once

#include "engine/components/mixins/has_paint.h"
#include "engine/components/position_component.h"

#include <optional>

namespace pyrix {

// A drawn shape: a position component with a paint. Shapes draw in their own
// coordinates, (0, 0) at the top-left of their box; the anchor is applied by
// the transform, never by the shape.
class ShapeComponent : public PositionComponent, public HasPaint {
public:
    struct Options {
        std::optional<Vec2> position;
        std::optional<Vec2> size;
        Anchor anchor = Anchor::topLeft;
        // Opaque white when absent.
        std::optional<Paint> paint;
        qint64 priority = 0;
    };

    ShapeComponent();
    explicit ShapeComponent(const Options& options);
};

} // namespace pyrix
