#pragma once

#include "engine/geometry/vec2.h"

#include <QString>

namespace pyrix {

// The line box of a laid-out text: where its left end and baseline are, its
// width, and how far it reaches above (ascent) and below (descent) the baseline.
class LineMetrics {
public:
    LineMetrics(double left, double baseline, double width, double ascent, double descent);

    double left() const { return left_; }
    double baseline() const { return baseline_; }
    double width() const { return width_; }
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    double top() const { return baseline_ - ascent_; }
    double height() const { return ascent_ + descent_; }
    // (width, ascent + descent).
    const Vec2& size() const { return size_; }

    void translate(double dx, double dy);
    QString toString() const;

private:
    double left_;
    double baseline_;
    double width_;
    double ascent_;
    double descent_;
    Vec2 size_;
};

} // namespace pyrix
