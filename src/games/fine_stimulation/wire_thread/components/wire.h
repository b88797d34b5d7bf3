#pragma once

#include "engine/components/core/component.h"
#include "engine/geometry/vec2.h"

#include <QColor>
#include <QFont>
#include <QStaticText>
#include <optional>
#include <vector>

class GameSoundInterface;

namespace wire_thread {

// The wire, in canvas coordinates: fixed anchors from the start point through
// every wall passed so far, and a free tip that the patient drags. The blue
// marker on the last anchor shows where the next drag has to begin.
class Wire : public pyrix::Component {
public:
    static constexpr QRgb blue = 0xFF2196F3;
    static constexpr QRgb red = 0xFFF44336;
    static constexpr double markerRadius = 20;
    static constexpr double strokeWidth = 4;
    // The flash after a touch: red, blue, red, each for this long, then blue and back to the start.
    static constexpr double flashStepSec = 0.1;

    Wire(const pyrix::Vec2& startPoint, double maxLength);

    const pyrix::Vec2& lastAnchor() const { return points.empty() ? startPoint : points.back(); }
    // Strictly nearer than the marker's radius to the last anchor.
    bool containsStartPoint(const pyrix::Vec2& point) const;
    void startDragging() { currentEnd = lastAnchor(); }
    // The tip follows the point, never right of the last anchor and never
    // farther than maxLength from it.
    void updatePosition(const pyrix::Vec2& point);
    void addSegment(const pyrix::Vec2& point);
    // The tip lies inside the finishing strip.
    bool reachedEnd() const;
    void reset();
    // Plays the failure sound and flashes; the wire goes back to its start
    // when the flash ends. It runs on the wire's own updates, so a wire that
    // has left the game does nothing more.
    void showFailAnimation(GameSoundInterface& sound);
    bool isFlashing() const { return flashElapsed_.has_value(); }

    void update(double dt) override;
    void render(QPainter& canvas) override;

    pyrix::Vec2 startPoint;
    double maxLength;
    pyrix::Vec2 currentEnd;
    std::vector<pyrix::Vec2> points;
    QColor color;

private:
    std::optional<double> flashElapsed_;
    QStaticText label_;
    QFont font_;
};

} // namespace wire_thread
