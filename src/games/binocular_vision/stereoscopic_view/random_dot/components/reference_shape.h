#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/stereoscopic_view/components/hidden_shape.h"

namespace stereo_random_dot {

using ShapeType = stereoscopic_view::HiddenShape;

// One outline of the answer column; its position is its top-left corner.
class ReferenceShape : public pyrix::PositionComponent {
public:
    ReferenceShape(ShapeType shapeType, const pyrix::Vec2& position, const pyrix::Vec2& size);

    ShapeType shapeType;
    pyrix::Paint paint;

    void render(QPainter& canvas) override;
    // Edges included.
    bool containsPoint(const pyrix::Vec2& point) const;
};

} // namespace stereo_random_dot
