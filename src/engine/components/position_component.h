#pragma once

#include "engine/components/core/component.h"
#include "engine/components/core/coordinate_transform.h"
#include "engine/geometry/anchor.h"
#include "engine/geometry/notifying_vector2.h"
#include "engine/geometry/transform2d.h"

#include <QRectF>
#include <optional>

namespace pyrix {

// A component with a place, a size and an anchor. It draws itself and its
// children in local coordinates, where its box spans (0, 0) to (width, height)
// and the anchor point of the box lies on position in the parent.
class PositionComponent : public Component, public CoordinateTransform {
public:
    struct Options {
        std::optional<Vec2> position;
        std::optional<Vec2> size;
        Anchor anchor = Anchor::topLeft;
        qint64 priority = 0;
    };

    PositionComponent();
    explicit PositionComponent(const Options& options);

    NotifyingVector2& position() { return transform_.position(); }
    const NotifyingVector2& position() const { return transform_.position(); }
    void setPosition(const Vec2& p) { transform_.position().setFrom(p); }
    NotifyingVector2& size() { return size_; }
    const NotifyingVector2& size() const { return size_; }
    void setSize(const Vec2& s);
    NotifyingVector2& scale() { return transform_.scale(); }
    const NotifyingVector2& scale() const { return transform_.scale(); }
    void setScale(const Vec2& s) { transform_.scale().setFrom(s); }
    double angle() const { return transform_.angle(); }
    void setAngle(double radians) { transform_.setAngle(radians); }
    const Anchor& anchor() const { return anchor_; }
    void setAnchor(const Anchor& anchor);
    Transform2D& transform() { return transform_; }
    const Transform2D& transform() const { return transform_; }

    std::optional<Vec2> parentToLocal(const Vec2& point) const override;
    // From the coordinates of the tree's root, through the nearest ancestors that
    // have coordinates of their own (plain components are skipped).
    std::optional<Vec2> absoluteToLocal(const Vec2& point) const;
    Vec2 positionOf(const Vec2& localPoint) const;
    // With the component's own anchor, the live position vector itself.
    const Vec2& positionOfAnchor(const Anchor& anchor) const;
    QRectF toRect() const;

    // The half-open box: 0 ≤ x < width and 0 ≤ y < height (NaN is outside).
    bool containsLocalPoint(const Vec2& point) const override;
    const CoordinateTransform* asCoordinateTransform() const override { return this; }
    void renderTree(QPainter& canvas) final;
    // Told when the parent's size was set; nothing reacts by default.
    virtual void onParentResize(const Vec2& parentSize) {}
    QString toString() const override;

protected:
    // A component that can draw itself moved by `shift` in its parent's
    // coordinates, without a transform of its own on the painter, does so here
    // and returns true; it must leave the painter as it found it. The walk asks
    // only while the component is merely moved (not turned or scaled) and has no
    // children, and then spares the painter two transform changes.
    virtual bool renderShifted(QPainter& canvas, const QPointF& shift) { return false; }
    void renderFromParent(QPainter& canvas, detail::SiblingWalk& walk) final;

private:
    // Kept apart from renderFromParent so that the common path, a shifted
    // drawing, stays short.
    [[gnu::noinline]] void renderTransformed(QPainter& canvas, detail::SiblingWalk& walk);
    void onModifiedSizeOrAnchor();

    Transform2D transform_;
    NotifyingVector2 size_;
    Anchor anchor_;
    // Scratch for positionOfAnchor of a foreign anchor, so it can hand out a reference.
    mutable Vec2 anchorPoint_;
};

} // namespace pyrix
