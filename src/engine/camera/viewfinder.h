#pragma once

#include "engine/components/core/component.h"
#include "engine/components/core/coordinate_transform.h"
#include "engine/geometry/anchor.h"
#include "engine/geometry/transform2d.h"

class QPainter;

namespace pyrix {

class CameraComponent;

// The world side of a camera: where in the world it looks. The world's origin
// is drawn at the centre of the viewport.
class Viewfinder : public Component, public CoordinateTransform {
public:
    Viewfinder() = default;

    void onMount() override { updateTransform(); }
    void updateTransform() { onViewportResize(); }
    void onViewportResize();

    Transform2D& transform() { return transform_; }
    const Transform2D& transform() const { return transform_; }
    const Anchor& anchor() const { return anchor_; }

    std::optional<Vec2> parentToLocal(const Vec2& point) const override { return transform_.globalToLocal(point); }
    const CoordinateTransform* asCoordinateTransform() const override { return this; }
    void transformCanvas(QPainter& canvas) const;

    CameraComponent* camera() const;

private:
    Transform2D transform_;
    Anchor anchor_ = Anchor::center;
};

} // namespace pyrix
