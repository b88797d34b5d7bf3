/*
 * Turns an anchor into text and a hash. A name comes from the nine preset anchors, matched by
 * exact equality of both fractions; any other pair is printed with its numbers.
 */
#include "engine/geometry/anchor.h"

#include <array>
#include <functional>
#include <utility>

namespace pyrix {

namespace {
QString decimal(double v)
{
    // Whole numbers keep one decimal place ("0.0"), as the rest of the engine prints them.
    QString text = QString::number(v, 'g', 17);
    // 'g' drops the point from whole values, so 1 prints as "1" and gets ".0" added. Exponent
    // forms such as "1e+20" are left as they are.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        text += QLatin1String(".0");
    }
    return text;
}
} // namespace

QString Anchor::name() const
{
    static const std::array<std::pair<Anchor, const char*>, 9> valueNames{{
        {topLeft, "topLeft"},
        {topCenter, "topCenter"},
        {topRight, "topRight"},
        {centerLeft, "centerLeft"},
        {center, "center"},
        {centerRight, "centerRight"},
        {bottomLeft, "bottomLeft"},
        {bottomCenter, "bottomCenter"},
        {bottomRight, "bottomRight"},
    }};
    // Example: Anchor(0.5, 0) matches and gives "topCenter", while Anchor(0.25, 1) finds no match
    // and gives "Anchor(0.25, 1.0)".
    for (const auto& [anchor, label] : valueNames) {
        if (anchor == *this) {
            return QString::fromLatin1(label);
        }
    }
    return QStringLiteral("Anchor(%1, %2)").arg(decimal(x_), decimal(y_));
}

std::size_t Anchor::hash() const
{
    return 31 * std::hash<double>{}(x_) + std::hash<double>{}(y_);
}

} // namespace pyrix
