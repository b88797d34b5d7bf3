#pragma once

#include "engine/components/shapes/polygon_component.h"

#include <vector>

namespace pyrix {

// A polygon that follows its size: every change of the size rebuilds its four
// corners and its path at once.
class RectangleComponent : public PolygonComponent {
public:
    RectangleComponent();
    explicit RectangleComponent(const Options& options);

    // The corners relative to the anchor point: top-left, bottom-left,
    // bottom-right, top-right.
    static std::vector<Vec2> sizeToVertices(const Vec2& size, const Anchor& anchor = Anchor::topLeft);
};

} // namespace pyrix
