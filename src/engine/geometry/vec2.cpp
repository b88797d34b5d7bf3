/*
 * Holds the length and normalising arithmetic of Vec2 and its short text form. Each in-place
 * change goes through the virtual setValues, so a NotifyingVector2 tells its listeners once per
 * call.
 */
#include "engine/geometry/vec2.h"

#include <cmath>

namespace pyrix {

double Vec2::length() const { return std::hypot(x_, y_); }

double Vec2::distanceTo(const Vec2& other) const { return std::hypot(x_ - other.x_, y_ - other.y_); }

Vec2 Vec2::normalized() const
{
    const double len = length();
    return len == 0 ? Vec2{} : Vec2{x_ / len, y_ / len};
}

double Vec2::normalize()
{
    const double len = length();
    if (len != 0) {
        setValues(x_ / len, y_ / len);
    }
    return len;
}

void Vec2::scaleTo(double newLength)
{
    const double len = length();
    if (len == 0) {
        return;
    }
    // The absolute value keeps the direction: (3, 4).scaleTo(-10) gives k = 2 and (6, 8).
    const double k = std::abs(newLength) / len;
    setValues(x_ * k, y_ * k);
}

namespace {
QString shortNumber(double v)
{
    const double cut = std::trunc(v * 10000) / 10000;
    QString text = QString::number(cut, 'f', 4);
    // Trailing zeros are stripped, but one stays after the point: 3.10009 is cut to "3.1000" and
    // printed "3.1", and 2 prints as "2.0".
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0"))) {
        text.chop(1);
    }
    return text;
}
} // namespace

QString Vec2::toStringWithMaxPrecision() const
{
    return QStringLiteral("Vector2(%1, %2)").arg(shortNumber(x_), shortNumber(y_));
}

} // namespace pyrix
