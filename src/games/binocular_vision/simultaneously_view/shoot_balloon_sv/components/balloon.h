#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

namespace shoot_balloon_sv {

// A still balloon, red or blue, drawn in its plain colour over what lies
// under it. Its position is its centre.
class Balloon : public pyrix::PositionComponent {
public:
    Balloon(const pyrix::Vec2& centre, double side, bool isRed);

    const bool isRed;
    void render(QPainter& canvas) override;

private:
    pyrix::Paint paint_;
    simultaneously_view::PictureSprite image_;
};

} // namespace shoot_balloon_sv
