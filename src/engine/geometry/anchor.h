#pragma once

#include <QString>
#include <cstddef>

namespace pyrix {

// The point of a box that a position refers to, as fractions of its width and height.
class Anchor {
public:
    constexpr Anchor(double x, double y) : x_(x), y_(y) {}

    constexpr double x() const { return x_; }
    constexpr double y() const { return y_; }
    constexpr bool operator==(const Anchor& o) const { return x_ == o.x_ && y_ == o.y_; }

    // The named value when it equals one, else "Anchor(x, y)".
    QString name() const;
    QString toString() const { return name(); }
    std::size_t hash() const;

    static const Anchor topLeft;
    static const Anchor topCenter;
    static const Anchor topRight;
    static const Anchor centerLeft;
    static const Anchor center;
    static const Anchor centerRight;
    static const Anchor bottomLeft;
    static const Anchor bottomCenter;
    static const Anchor bottomRight;

private:
    double x_;
    double y_;
};

inline constexpr Anchor Anchor::topLeft{0, 0};
inline constexpr Anchor Anchor::topCenter{0.5, 0};
inline constexpr Anchor Anchor::topRight{1, 0};
inline constexpr Anchor Anchor::centerLeft{0, 0.5};
inline constexpr Anchor Anchor::center{0.5, 0.5};
inline constexpr Anchor Anchor::centerRight{1, 0.5};
inline constexpr Anchor Anchor::bottomLeft{0, 1};
inline constexpr Anchor Anchor::bottomCenter{0.5, 1};
inline constexpr Anchor Anchor::bottomRight{1, 1};

} // namespace pyrix
