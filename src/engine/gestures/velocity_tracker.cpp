/*
 * Keeps the newest samples in a fixed ring buffer and derives the release velocity from the newest
 * sample and the oldest one still within horizonMs of it.
 */
#include "engine/gestures/velocity_tracker.h"

namespace pyrix {

void VelocityTracker::reset()
{
    count_ = 0;
    next_ = 0;
}

void VelocityTracker::addPosition(qint64 timestampMs, const Vec2& position)
{
    samples_[next_] = Sample{timestampMs, position};
    // Once capacity samples are stored, each new one overwrites the oldest, and count_ stays at
    // capacity.
    next_ = (next_ + 1) % capacity;
    if (count_ < capacity) {
        ++count_;
    }
}

Vec2 VelocityTracker::velocityAt(qint64 nowMs) const
{
    if (count_ < 2) {
        return {};
    }
    const Sample& newest = samples_[(next_ + capacity - 1) % capacity];
    if (nowMs - newest.time > restMs) {
        return {};
    }
    const Sample* oldest = &newest;
    for (std::size_t i = 1; i < count_; ++i) {
        const Sample& s = samples_[(next_ + capacity - 1 - i) % capacity];
        if (newest.time - s.time > horizonMs) {
            break;
        }
        oldest = &s;
    }
    const qint64 span = newest.time - oldest->time;
    // Samples that share a timestamp give a span of 0, which yields zero instead of a division by
    // zero.
    if (span <= 0) {
        return {};
    }
    // For newest (100,0) at 1080 ms and oldest (0,0) at 1000 ms, the span is 80 and the velocity
    // is (1250,0) pixels per second.
    Vec2 velocity = (newest.position - oldest->position) * (1000.0 / static_cast<double>(span));
    if (velocity.length() > maxSpeed) {
        velocity.scaleTo(maxSpeed);
    }
    return velocity;
}

} // namespace pyrix
