#pragma once

#include "engine/components/core/component.h"
#include "engine/components/core/coordinate_transform.h"
#include "engine/geometry/anchor.h"
#include "engine/geometry/transform2d.h"

class QPainter;

namespace pyrix {

class CameraComponent;

// The area of the canvas a camera draws into. Its size vector is kept for good
// and changed in place, so a reference to it stays live across resizes.
class Viewport : public Component, public CoordinateTransform {
public:
    Viewport();

    // Before a size was ever set, a viewport whose camera sits in a game takes the
    // game's canvas size (a std::logic_error while the game has none yet).
    const Vec2& size();
    void setSize(const Vec2& size);
    bool isSizeSet() const { return sizeSet_; }
    const Vec2& position() const { return position_; }
    const Anchor& anchor() const { return anchor_; }
    const Transform2D& transform() const { return transform_; }

    std::optional<Vec2> parentToLocal(const Vec2& point) const override;
    const CoordinateTransform* asCoordinateTransform() const override { return this; }
    void transformCanvas(QPainter& canvas) const;

    CameraComponent* camera() const;

private:
    Vec2 size_;
    bool sizeSet_ = false;
    Transform2D transform_;
    Vec2 position_;
    Anchor anchor_ = Anchor::topLeft;
};

// A viewport that always covers the game's whole canvas.
class MaxViewport : public Viewport {
public:
    std::optional<QFuture<void>> onLoad() override;
    void onGameResize(const Vec2& size) override;
};

} // namespace pyrix
