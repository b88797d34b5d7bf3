#pragma once

#include "engine/geometry/vec2.h"

#include <array>
#include <cstddef>

namespace pyrix {

// Estimates a pointer's velocity (pixels per second) at its release from the
// positions of its last moments.
class VelocityTracker {
public:
    void reset();
    void addPosition(qint64 timestampMs, const Vec2& position);
    // Zero when the pointer stood still just before nowMs or left too few samples.
    Vec2 velocityAt(qint64 nowMs) const;

    // Only the movement of this last stretch counts.
    static constexpr qint64 horizonMs = 100;
    // A pointer that rested this long before the release flings nothing.
    static constexpr qint64 restMs = 40;
    static constexpr double maxSpeed = 8000;

private:
    struct Sample {
        qint64 time = 0;
        Vec2 position;
    };
    static constexpr std::size_t capacity = 20;
    std::array<Sample, capacity> samples_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
};

} // namespace pyrix
