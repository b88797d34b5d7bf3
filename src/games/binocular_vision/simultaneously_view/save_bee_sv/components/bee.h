#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

namespace save_bee_sv {

// The bee in the centre, red or blue, multiplied. Its position is its centre.
class Bee : public pyrix::PositionComponent {
public:
    Bee(const pyrix::Vec2& centre, double side, bool isRed);

    const bool isRed;
    void render(QPainter& canvas) override;

private:
    pyrix::Paint paint_;
    simultaneously_view::PictureSprite image_;
};

} // namespace save_bee_sv
