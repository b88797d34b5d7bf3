/*
 * Moves the mouse sprite up or down inside its area. Each step goes speed times dt, then
 * clampToArea snaps any overshoot back to the inset limit. The picture is tinted red and drawn
 * into the component's own box.
 */
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/components/mouse.h"

#include "engine/rendering/color_filter.h"

#include <algorithm>

namespace shoot_balloon_sv {

Mouse::Mouse(const pyrix::Vec2& centre, const QRectF& area)
    : PositionComponent(
          Options{.position = centre, .size = pyrix::Vec2(kSide, kSide), .anchor = pyrix::Anchor::center}),
      area_(area), paint_(QColor::fromRgba(0xFFFF0000)),
      image_(QStringLiteral("assets/res/img_mouse.png"), QStringLiteral("老鼠图片加载失败: "))
{
    paint_.setColorFilter(pyrix::ColorFilter::sourceIn(paint_.color()));
}

void Mouse::clampToArea()
{
    // std::clamp needs the low bound at most the high one, so the area must be at least 2 × kInset
    // = 60 px tall.
    position().setY(std::clamp(position().y(), area_.top() + kInset, area_.bottom() - kInset));
}

void Mouse::moveUp(double dt)
{
    if (position().y() <= area_.top() + kInset)
        return;
    // Example: top 75 gives a limit of 105; from y 110 with dt 0.05 the step lands at 110 − 15 =
    // 95, which is clamped back to 105.
    position().setY(position().y() - kSpeed * dt);
    clampToArea();
}

void Mouse::moveDown(double dt)
{
    if (position().y() >= area_.bottom() - kInset)
        return;
    position().setY(position().y() + kSpeed * dt);
    clampToArea();
}

void Mouse::render(QPainter& canvas)
{
    image_.draw(canvas, QRectF(0, 0, size().x(), size().y()), paint_, simultaneously_view::PictureFit::contain);
}

} // namespace shoot_balloon_sv
