#pragma once

#include "engine/geometry/vec2.h"

#include <optional>

namespace pyrix {

// Components that convert a point from their parent's coordinates into their own.
class CoordinateTransform {
public:
    virtual ~CoordinateTransform() = default;
    // No point when the conversion is impossible (a collapsed transform).
    virtual std::optional<Vec2> parentToLocal(const Vec2& point) const = 0;
};

} // namespace pyrix
