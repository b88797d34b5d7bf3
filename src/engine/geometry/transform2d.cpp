/*
 * Keeps a placement as position, angle, scale and offset, and caches the matching painter matrix.
 * A write to any of the three vectors or to the angle sets the dirty flag and tells this
 * transform's listeners. The next read through toQTransform, transformMatrix, localToGlobal or
 * globalToLocal rebuilds the matrix once.
 */
#include "engine/geometry/transform2d.h"

#include <cmath>

namespace pyrix {

Transform2D::Transform2D()
{
    // Each vector calls its listener on every write, so the cache is marked stale even by writes
    // made through position(), scale() or offset().
    position_.addListener([this] { markAsModified(); });
    scale_.addListener([this] { markAsModified(); });
    offset_.addListener([this] { markAsModified(); });
}

void Transform2D::setAngle(double radians)
{
    angle_ = radians;
    markAsModified();
}

void Transform2D::markAsModified()
{
    // The flag is set before the listeners run, so a listener that reads the matrix gets the
    // rebuilt one.
    dirty_ = true;
    notifyListeners();
}

const QTransform& Transform2D::toQTransform() const
{
    if (dirty_) {
        if (angle_ == 0 && scale_.x() == 1 && scale_.y() == 1) {
            // Most components are only ever moved.
            painterTransform_ = QTransform::fromTranslate(position_.x() + offset_.x(), position_.y() + offset_.y());
        } else {
            const double c = std::cos(angle_);
            const double s = std::sin(angle_);
            const double m11 = scale_.x() * c;
            const double m12 = scale_.x() * s;
            const double m21 = -s * scale_.y();
            const double m22 = c * scale_.y();
            // Example: position (10, 0), angle π/2, scale (2, 1) and offset (1, 0) give m11 0, m12
            // 2, m21 −1, m22 0 and translation (10, 2). The local origin lands at (10, 2).
            painterTransform_ = QTransform(m11, m12, m21, m22, position_.x() + m11 * offset_.x() + m21 * offset_.y(),
                                           position_.y() + m12 * offset_.x() + m22 * offset_.y());
        }
        dirty_ = false;
    }
    return painterTransform_;
}

Transform2D::Matrix Transform2D::transformMatrix() const
{
    const QTransform& t = toQTransform();
    return {t.m11(), t.m12(), 0, 0, t.m21(), t.m22(), 0, 0, 0, 0, 1, 0, t.dx(), t.dy(), 0, 1};
}

Vec2 Transform2D::localToGlobal(const Vec2& p) const
{
    const QTransform& t = toQTransform();
    return {t.m11() * p.x() + t.m21() * p.y() + t.dx(), t.m12() * p.x() + t.m22() * p.y() + t.dy()};
}

std::optional<Vec2> Transform2D::globalToLocal(const Vec2& p) const
{
    const QTransform& t = toQTransform();
    const double d = t.m11() * t.m22() - t.m12() * t.m21();
    // With no usable determinant there is no inverse to apply.
    if (d == 0 || !std::isfinite(d)) {
        return std::nullopt;
    }
    const double k = 1 / d;
    const double x = p.x() - t.dx();
    const double y = p.y() - t.dy();
    // Example: position (2, 2) and scale (2, 2) give d = 4. The point (10, 6) minus (2, 2) is (8,
    // 4), and (2·8, 2·4)/4 gives (4, 2).
    return Vec2{(t.m22() * x - t.m21() * y) * k, (t.m11() * y - t.m12() * x) * k};
}

} // namespace pyrix
