/*
 * Builds a square, centre-anchored balloon whose picture is tinted red or blue and drawn into the
 * component's own box.
 */
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/components/balloon.h"

#include "engine/rendering/color_filter.h"

namespace shoot_balloon_sv {

Balloon::Balloon(const pyrix::Vec2& centre, double side, bool isRed)
    : PositionComponent(
          Options{.position = centre, .size = pyrix::Vec2(side, side), .anchor = pyrix::Anchor::center}),
      isRed(isRed), paint_(QColor::fromRgba(isRed ? 0xFFFF0000 : 0xFF0000FF)),
      image_(QStringLiteral("assets/res/img_balloon.png"), QStringLiteral("气球图片加载失败: "))
{
    // A sourceIn filter in the paint's own colour fills the picture's shape with that one flat
    // colour.
    paint_.setColorFilter(pyrix::ColorFilter::sourceIn(paint_.color()));
}

void Balloon::render(QPainter& canvas)
{
    image_.draw(canvas, QRectF(0, 0, size().x(), size().y()), paint_, simultaneously_view::PictureFit::contain);
}

} // namespace shoot_balloon_sv
