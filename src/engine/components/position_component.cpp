#include "engine/components/position_component.h"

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
    size_.addListener([this] { onModifiedSizeOrAnchor(); });
    onModifiedSizeOrAnchor();
}

void PositionComponent::onModifiedSizeOrAnchor()
{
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
        if (auto* child = dynamic_cast<PositionComponent*>(&set.at(i))) {
            child->onParentResize(size_);
        }
    }
}

void PositionComponent::setAnchor(const Anchor& anchor)
{
    anchor_ = anchor;
    onModifiedSizeOrAnchor();
}

std::optional<Vec2> PositionComponent::parentToLocal(const Vec2& point) const
{
    return transform_.globalToLocal(point);
}

std::optional<Vec2> PositionComponent::absoluteToLocal(const Vec2& point) const
{
    std::optional<Vec2> inParent = point;
    for (Component* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* positioned = dynamic_cast<PositionComponent*>(ancestor)) {
            inParent = positioned->absoluteToLocal(point);
            break;
        }
    }
    if (!inParent) {
        return std::nullopt;
    }
    return parentToLocal(*inParent);
}

Vec2 PositionComponent::positionOf(const Vec2& localPoint) const { return transform_.localToGlobal(localPoint); }

const Vec2& PositionComponent::positionOfAnchor(const Anchor& anchor) const
{
    if (anchor == anchor_) {
        return transform_.position();
    }
    anchorPoint_ = positionOf(Vec2{anchor.x() * size_.x(), anchor.y() * size_.y()});
    return anchorPoint_;
}

QRectF PositionComponent::toRect() const
{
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
    // QPainter::save() copies (and allocates) the painter's whole state for every
    // component of every frame. Only what a component's drawing may change and a
    // sibling would then inherit is put back: the transform, the blending, the
    // opacity, the pen and the brush, and a clip switched on inside. A component
    // that narrows an existing clip restores it itself.
    const QTransform parentTransform = canvas.worldTransform();
    const QPainter::CompositionMode mode = canvas.compositionMode();
    const qreal opacity = canvas.opacity();
    const QPen pen = canvas.pen();
    const QBrush brush = canvas.brush();
    const bool clipping = canvas.hasClipping();
    canvas.setWorldTransform(transform_.toQTransform() * parentTransform);
    Component::renderTree(canvas);
    if (canvas.hasClipping() != clipping)
        canvas.setClipping(clipping);
    canvas.setWorldTransform(parentTransform);
    if (canvas.compositionMode() != mode)
        canvas.setCompositionMode(mode);
    if (canvas.opacity() != opacity)
        canvas.setOpacity(opacity);
    if (canvas.pen() != pen)
        canvas.setPen(pen);
    if (canvas.brush() != brush)
        canvas.setBrush(brush);
}

QString PositionComponent::toString() const
{
    return QStringLiteral("%1(\n  position: %2,\n  size: %3,\n  angle: %4,\n  scale: %5,\n)")
        .arg(Component::toString(), position().toStringWithMaxPrecision(), size_.toStringWithMaxPrecision(),
             QString::number(angle()), scale().toStringWithMaxPrecision());
}

} // namespace pyrix
