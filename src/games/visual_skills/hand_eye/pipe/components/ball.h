#pragma once

#include "engine/components/position_component.h"

#include <QColor>

namespace hand_eye::pipe {

// The red ball the patient drags along the pipe, brighter while held. Its
// position is its centre.
class Ball : public pyrix::PositionComponent {
public:
    static constexpr double radius = 15;
    // A press this close to the centre grabs the ball: one and a half radii.
    static constexpr double grabDistance = 1.5 * radius;

    explicit Ball(const pyrix::Vec2& position);

    bool isDragging = false;

    void render(QPainter& canvas) override;
    bool containsPoint(const pyrix::Vec2& point) const;
};

} // namespace hand_eye::pipe
