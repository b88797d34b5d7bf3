/*
 * Places a component in its parent through a transform whose offset is minus the anchor's share of
 * the size, converts points between root, parent and local coordinates, and draws the component
 * and its children. A change of the size vector, whether through setSize or through size(),
 * re-derives the offset; setAnchor does the same by hand, and setSize also tells positioned
 * children. Drawing begins at renderTree, which records the painter once, and goes through
 * renderFromParent for each component: a shifted drawing where it can, otherwise the full
 * transform, which is left on the painter for the parent to put back.
 */
#include "engine/components/position_component.h"

#include "engine/components/core/sibling_painter_state.h"

#include <QPainter>
#include <cmath>

namespace pyrix {

PositionComponent::PositionComponent() : PositionComponent(Options{}) {}

PositionComponent::PositionComponent(const Options& options)
    : Component(options.priority), size_(options.size.value_or(Vec2{})), anchor_(options.anchor)
{
    if (options.position) {
        transform_.position().setFrom(*options.position);
    }
    // The listener keeps the offset in step with every change to the size vector, including
    // changes made through size() instead of setSize. The direct call sets the offset for the
    // starting size and anchor.
    size_.addListener([this] { onModifiedSizeOrAnchor(); });
    onModifiedSizeOrAnchor();
}

void PositionComponent::onModifiedSizeOrAnchor()
{
    // Moves the anchor point of the box onto position: size (40, 20) with anchor (0.5, 0.5) gives
    // offset (-20, -10), so the box's centre lands on position.
    transform_.offset().setValues(-anchor_.x() * size_.x(), -anchor_.y() * size_.y());
}

void PositionComponent::setSize(const Vec2& s)
{
    size_.setFrom(s);
    if (!hasChildren()) {
        return;
    }
    ComponentSet& set = children();
    for (int i = 0; i < set.size(); ++i) {
        // Children that are not position components are skipped; each positioned child gets the
        // new size.
        if (auto* child = dynamic_cast<PositionComponent*>(&set.at(i))) {
            child->onParentResize(size_);
        }
    }
}

void PositionComponent::setAnchor(const Anchor& anchor)
{
    anchor_ = anchor;
    // The anchor is a plain field with no listener, so the offset is re-derived here.
    onModifiedSizeOrAnchor();
}

std::optional<Vec2> PositionComponent::parentToLocal(const Vec2& point) const
{
    return transform_.globalToLocal(point);
}

std::optional<Vec2> PositionComponent::absoluteToLocal(const Vec2& point) const
{
    // With no positioned ancestor, the root point is already in the parent's coordinates.
    std::optional<Vec2> inParent = point;
    for (Component* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* positioned = dynamic_cast<PositionComponent*>(ancestor)) {
            // The ancestor converts the original root point down into its own coordinates, which
            // are this component's parent coordinates. Only the nearest positioned ancestor is
            // asked.
            inParent = positioned->absoluteToLocal(point);
            break;
        }
    }
    // A failed conversion anywhere above makes the point unreachable here as well.
    if (!inParent) {
        return std::nullopt;
    }
    return parentToLocal(*inParent);
}

Vec2 PositionComponent::positionOf(const Vec2& localPoint) const { return transform_.localToGlobal(localPoint); }

const Vec2& PositionComponent::positionOfAnchor(const Anchor& anchor) const
{
    // The component's own anchor point is the position itself, so the scratch is not needed.
    if (anchor == anchor_) {
        return transform_.position();
    }
    // The anchor fractions times the size give the local point: anchor (1, 1) on size (40, 20) is
    // local (40, 20). The scratch is overwritten by the next call with a foreign anchor.
    anchorPoint_ = positionOf(Vec2{anchor.x() * size_.x(), anchor.y() * size_.y()});
    return anchorPoint_;
}

QRectF PositionComponent::toRect() const
{
    // Copied into a Vec2 at once, because the next call can overwrite the scratch that a returned
    // reference points to.
    const Vec2 topLeft = positionOfAnchor(Anchor::topLeft);
    const Vec2 bottomRight = positionOfAnchor(Anchor::bottomRight);
    return QRectF(topLeft.toOffset(), bottomRight.toOffset());
}

bool PositionComponent::containsLocalPoint(const Vec2& p) const
{
    // Comparisons with NaN are false, so a NaN point is outside.
    return p.x() >= 0 && p.x() < size_.x() && p.y() >= 0 && p.y() < size_.y();
}

void PositionComponent::renderTree(QPainter& canvas)
{
    // Recorded once before the walk, so that whatever this subtree leaves on the painter is undone
    // afterwards, the transform included.
    const detail::SiblingPainterState outside(canvas);
    detail::SiblingWalk walk{outside.transform()};
    renderFromParent(canvas, walk);
    outside.restoreAll(canvas);
}

void PositionComponent::renderFromParent(QPainter& canvas, detail::SiblingWalk& walk)
{
    // Only a pure translation with no children can be drawn as a shift in the parent's
    // coordinates. A rotation, a scale or any children need the full transform.
    if (transform_.isTranslation() && !hasChildren()) {
        // A sibling left its own transform on the painter. A shifted drawing works in the parent's
        // coordinates, so the parent's transform goes back first.
        if (walk.transformMoved) {
            canvas.setWorldTransform(walk.parentTransform);
            walk.transformMoved = false;
        }
        // On true, the walk flags stay untouched because renderShifted must leave the painter as
        // it found it. On false, the full transform is set below.
        if (renderShifted(canvas, transform_.translation())) {
            return;
        }
    }
    renderTransformed(canvas, walk);
}

void PositionComponent::renderTransformed(QPainter& canvas, detail::SiblingWalk& walk)
{
    // The parent's walk puts the transform back once after all its children, so
    // this one sets its own and leaves it.
    canvas.setWorldTransform(transform_.toQTransform() * walk.parentTransform);
    // Tells the next sibling that the painter no longer holds the parent's transform.
    walk.transformMoved = true;
    render(canvas);
    renderChildren(canvas);
    // Marks that render or a child may have changed blending, opacity, pen, brush or the clip.
    walk.drawingMayDiffer = true;
}

QString PositionComponent::toString() const
{
    return QStringLiteral("%1(\n  position: %2,\n  size: %3,\n  angle: %4,\n  scale: %5,\n)")
        .arg(Component::toString(), position().toStringWithMaxPrecision(), size_.toStringWithMaxPrecision(),
             QString::number(angle()), scale().toStringWithMaxPrecision());
}

} // namespace pyrix
