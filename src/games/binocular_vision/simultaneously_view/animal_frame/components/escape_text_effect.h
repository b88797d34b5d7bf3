#pragma once

#include "engine/components/position_component.h"

namespace animal_frame {

// "呀，差一点！" popping up over an animal that got away from a near miss: it
// swells to 1.2 in the first 0.24 s, settles to 1.0, rises at 125 px/s and
// fades out over 0.8 s, then removes itself.
class EscapeTextEffect : public pyrix::PositionComponent {
public:
    static constexpr double kDuration = 0.8;

    explicit EscapeTextEffect(const pyrix::Vec2& position);

    void update(double dt) override;
    void render(QPainter& canvas) override;

    double elapsed = 0;
    double textScale = 0;
    double textOpacity = 1;
};

} // namespace animal_frame
