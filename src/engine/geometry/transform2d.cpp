#include "engine/geometry/transform2d.h"

#include <cmath>

namespace pyrix {

namespace {
constexpr Transform2D::Matrix identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Transform2D::Transform2D() : matrix_(identity)
{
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
    dirty_ = true;
    notifyListeners();
}

const Transform2D::Matrix& Transform2D::transformMatrix() const
{
    if (dirty_) {
        const double c = std::cos(angle_);
        const double s = std::sin(angle_);
        Matrix& m = matrix_;
        m = identity;
        m[0] = scale_.x() * c;
        m[1] = scale_.x() * s;
        m[4] = -s * scale_.y();
        m[5] = c * scale_.y();
        m[12] = position_.x() + m[0] * offset_.x() + m[4] * offset_.y();
        m[13] = position_.y() + m[1] * offset_.x() + m[5] * offset_.y();
        dirty_ = false;
    }
    return matrix_;
}

QTransform Transform2D::toQTransform() const
{
    const Matrix& m = transformMatrix();
    return QTransform(m[0], m[1], m[4], m[5], m[12], m[13]);
}

Vec2 Transform2D::localToGlobal(const Vec2& p) const
{
    const Matrix& m = transformMatrix();
    return {m[0] * p.x() + m[4] * p.y() + m[12], m[1] * p.x() + m[5] * p.y() + m[13]};
}

std::optional<Vec2> Transform2D::globalToLocal(const Vec2& p) const
{
    const Matrix& m = transformMatrix();
    const double d = m[0] * m[5] - m[1] * m[4];
    if (d == 0 || !std::isfinite(d)) {
        return std::nullopt;
    }
    const double k = 1 / d;
    const double x = p.x() - m[12];
    const double y = p.y() - m[13];
    return Vec2{(m[5] * x - m[4] * y) * k, (m[0] * y - m[1] * x) * k};
}

} // namespace pyrix
