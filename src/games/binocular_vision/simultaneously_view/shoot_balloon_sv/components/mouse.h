#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

#include <QRectF>

namespace shoot_balloon_sv {

// The red mouse on the left of the play area: it moves up and down at
// 300 px/s and stops 30 px inside the area's top and bottom. Its position is
// its centre.
class Mouse : public pyrix::PositionComponent {
public:
    static constexpr double kSide = 60;
    static constexpr double kSpeed = 300;
    static constexpr double kInset = 30;

    Mouse(const pyrix::Vec2& centre, const QRectF& area);

    void moveUp(double dt);
    void moveDown(double dt);
    void render(QPainter& canvas) override;

private:
    void clampToArea();

    QRectF area_;
    pyrix::Paint paint_;
    simultaneously_view::PictureSprite image_;
};

} // namespace shoot_balloon_sv
