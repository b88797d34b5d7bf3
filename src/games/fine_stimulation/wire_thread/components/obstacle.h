#pragma once

#include "engine/components/position_component.h"

#include <QColor>

namespace wire_thread {

// One wall, 5 wide, from the top of the canvas to the bottom but for its gap.
// Its position is the wall's left edge and the gap's centre line.
class Obstacle : public pyrix::PositionComponent {
public:
    static constexpr double wallWidth = 5;
    static constexpr QRgb color = 0xFF9E9E9E;

    Obstacle(const pyrix::Vec2& position, double gap);

    void onGameResize(const pyrix::Vec2& size) override;
    void render(QPainter& canvas) override;

    // Inside the gap, both edges included.
    bool letsThrough(double y) const;

    double gap;

private:
    double canvasHeight_ = 0;
};

} // namespace wire_thread
