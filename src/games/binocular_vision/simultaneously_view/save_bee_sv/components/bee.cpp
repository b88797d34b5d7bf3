/*
 * Draws the bee picture as a pure red or blue shape, scaled to fit its square.
 */
#include "games/binocular_vision/simultaneously_view/save_bee_sv/components/bee.h"

#include "engine/rendering/color_filter.h"

namespace save_bee_sv {

Bee::Bee(const pyrix::Vec2& centre, double side, bool isRed)
    : PositionComponent(
          Options{.position = centre, .size = pyrix::Vec2(side, side), .anchor = pyrix::Anchor::center}),
      isRed(isRed), paint_(QColor::fromRgba(isRed ? 0xFFFF0000 : 0xFF0000FF)),
      image_(QStringLiteral("assets/res/img_bee.png"), QStringLiteral("蜜蜂图片加载失败: "))
{
    // Source-in keeps the picture's shape in the paint colour; multiply lets the bee combine with
    // whatever colour lies beneath.
    paint_.setColorFilter(pyrix::ColorFilter::sourceIn(paint_.color()));
    paint_.setCompositionMode(QPainter::CompositionMode_Multiply);
}

void Bee::render(QPainter& canvas)
{
    image_.draw(canvas, QRectF(0, 0, size().x(), size().y()), paint_, simultaneously_view::PictureFit::contain);
}

} // namespace save_bee_sv
