#pragma once

#include "engine/geometry/change_notifier.h"
#include "engine/geometry/notifying_vector2.h"

#include <QTransform>
#include <array>
#include <optional>

namespace pyrix {

// translate(position) · rotate(angle) · scale(scale) · translate(offset), rebuilt
// lazily, once per change, on its next use.
class Transform2D : public ChangeNotifier {
public:
    using Matrix = std::array<double, 16>;

    Transform2D();
    Transform2D(const Transform2D&) = delete;
    Transform2D& operator=(const Transform2D&) = delete;

    // As a column-major 4×4 matrix.
    Matrix transformMatrix() const;
    // As the painter's 2D transform.
    const QTransform& toQTransform() const;
    // Whether it only moves points (no turn, no scaling), by translation().
    bool isTranslation() const { return angle_ == 0 && scale_.x() == 1 && scale_.y() == 1; }
    QPointF translation() const { return {position_.x() + offset_.x(), position_.y() + offset_.y()}; }

    double angle() const { return angle_; }
    void setAngle(double radians);
    NotifyingVector2& position() { return position_; }
    const NotifyingVector2& position() const { return position_; }
    void setPosition(const Vec2& p) { position_.setFrom(p); }
    NotifyingVector2& scale() { return scale_; }
    const NotifyingVector2& scale() const { return scale_; }
    void setScale(const Vec2& s) { scale_.setFrom(s); }
    NotifyingVector2& offset() { return offset_; }
    const NotifyingVector2& offset() const { return offset_; }
    void setOffset(const Vec2& o) { offset_.setFrom(o); }

    Vec2 localToGlobal(const Vec2& point) const;
    // The inverse mapping; a transform that collapses the plane (zero scale) maps
    // no point at all, so nothing under it can be hit.
    std::optional<Vec2> globalToLocal(const Vec2& point) const;

private:
    void markAsModified();

    // Read for every component of every frame, so kept together at the front.
    double angle_ = 0;
    NotifyingVector2 position_;
    NotifyingVector2 scale_{1, 1};
    NotifyingVector2 offset_;
    // Only needed by components that turn, scale or have children. Its kind
    // (translation only, scaling...) is known once built, which lets combining
    // it with the parent's take the painter's short cuts.
    mutable QTransform painterTransform_;
    mutable bool dirty_ = true;
};

} // namespace pyrix
