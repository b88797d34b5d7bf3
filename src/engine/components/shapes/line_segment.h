#pragma once

#include "engine/geometry/vec2.h"

#include <QString>

namespace pyrix {

// A straight piece between two points.
class LineSegment {
public:
    LineSegment() = default;
    LineSegment(const Vec2& from, const Vec2& to) : from_(from), to_(to) {}
    static LineSegment zero() { return {}; }

    const Vec2& from() const { return from_; }
    const Vec2& to() const { return to_; }

    // "[Vector2(x, y), Vector2(x, y)]".
    QString toString() const
    {
        return QStringLiteral("[%1, %2]").arg(from_.toStringWithMaxPrecision(), to_.toStringWithMaxPrecision());
    }

private:
    Vec2 from_;
    Vec2 to_;
};

} // namespace pyrix
