#pragma once

#include <QPointF>
#include <QString>

namespace pyrix {

// The engine's 2D vector of doubles. A plain value: copies are independent.
class Vec2 {
public:
    constexpr Vec2() = default;
    constexpr Vec2(double x, double y) : x_(x), y_(y) {}
    virtual ~Vec2() = default;
    Vec2(const Vec2&) = default;
    // Assigning goes through setValues so a notifying vector cannot be written past its listeners.
    Vec2& operator=(const Vec2& other)
    {
        setValues(other.x_, other.y_);
        return *this;
    }

    double x() const { return x_; }
    double y() const { return y_; }
    virtual void setX(double x) { x_ = x; }
    virtual void setY(double y) { y_ = y; }
    virtual void setValues(double x, double y)
    {
        x_ = x;
        y_ = y;
    }
    void setFrom(const Vec2& other) { setValues(other.x_, other.y_); }
    void splat(double value) { setValues(value, value); }

    double length() const;
    double length2() const { return x_ * x_ + y_ * y_; }
    double distanceTo(const Vec2& other) const;
    bool isZero() const { return x_ == 0 && y_ == 0; }
    // A copy of unit length; the zero vector stays zero.
    Vec2 normalized() const;
    // Normalises in place and returns the former length.
    double normalize();
    // Keeps the direction and sets the length to |length|; a zero vector stays zero.
    void scaleTo(double length);

    Vec2 operator+(const Vec2& o) const { return {x_ + o.x_, y_ + o.y_}; }
    Vec2 operator-(const Vec2& o) const { return {x_ - o.x_, y_ - o.y_}; }
    Vec2 operator-() const { return {-x_, -y_}; }
    Vec2 operator*(double k) const { return {x_ * k, y_ * k}; }
    Vec2 operator/(double k) const { return {x_ / k, y_ / k}; }
    Vec2& operator+=(const Vec2& o) { setValues(x_ + o.x_, y_ + o.y_); return *this; }
    Vec2& operator-=(const Vec2& o) { setValues(x_ - o.x_, y_ - o.y_); return *this; }
    Vec2& operator*=(double k) { setValues(x_ * k, y_ * k); return *this; }
    bool operator==(const Vec2& o) const { return x_ == o.x_ && y_ == o.y_; }

    QPointF toOffset() const { return {x_, y_}; }
    static Vec2 fromOffset(const QPointF& p) { return {p.x(), p.y()}; }
    // "Vector2(x, y)" with each component cut towards zero to 4 decimals.
    QString toStringWithMaxPrecision() const;

private:
    double x_ = 0;
    double y_ = 0;
};

inline Vec2 operator*(double k, const Vec2& v) { return v * k; }

} // namespace pyrix
