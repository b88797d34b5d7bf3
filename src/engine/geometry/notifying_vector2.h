#pragma once

#include "engine/geometry/change_notifier.h"
#include "engine/geometry/vec2.h"

namespace pyrix {

// A Vec2 that tells its listeners once after every change. Every write of x or y
// funnels through setValues, so none can bypass the notification.
class NotifyingVector2 final : public Vec2, public ChangeNotifier {
public:
    NotifyingVector2() = default;
    NotifyingVector2(double x, double y) : Vec2(x, y) {}
    explicit NotifyingVector2(const Vec2& v) : Vec2(v) {}
    // A copy takes the value only: listeners belong to the original's owner.
    NotifyingVector2(const NotifyingVector2& other) : Vec2(other), ChangeNotifier() {}
    NotifyingVector2& operator=(const Vec2& other)
    {
        setValues(other.x(), other.y());
        return *this;
    }
    NotifyingVector2& operator=(const NotifyingVector2& other)
    {
        setValues(other.x(), other.y());
        return *this;
    }
    static NotifyingVector2 all(double value) { return {value, value}; }

    void setX(double x) override { setValues(x, y()); }
    void setY(double y) override { setValues(x(), y); }
    void setValues(double x, double y) override
    {
        Vec2::setValues(x, y);
        notifyListeners();
    }
};

} // namespace pyrix
