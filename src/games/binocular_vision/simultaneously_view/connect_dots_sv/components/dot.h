#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"

#include <QImage>
#include <functional>

namespace connect_dots_sv {

// One dot of a grid, red or blue for the whole game: the fill multiplies with
// what lies under it, and a ring of 1.2 r in its own colour marks it while it
// is on a polyline or under the patient's finger.
class Dot : public pyrix::PositionComponent {
public:
    Dot(const pyrix::Vec2& position, double radius, bool isRed);

    void render(QPainter& canvas) override;

    const double radius;
    const bool isRed;
    bool isHighlighted = false;
    bool isConnected = false;
    pyrix::Paint paint;

private:
    pyrix::Paint ringPaint_;
    // Antialiased circles are drawn as paths, which costs a frame far more
    // than blitting: the disc and the ring are drawn once and kept.
    QImage disc_;
    QImage ring_;
};

} // namespace connect_dots_sv
