/*
 * Moves a mushroom down at fallSpeed pixels per second and blinks it, both only while the game's
 * isPlaying is true, so a held round freezes it in place and mid-blink. The filter set in the
 * constructor tints the whole picture red or blue.
 */
#include "games/binocular_vision/simultaneously_view/cat_fish/components/fish_component.h"

#include "engine/rendering/color_filter.h"
#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_game.h"

#include <cmath>

namespace cat_fish {
namespace {
constexpr double kFishBlinkMs = 500;
constexpr double kHiddenMs = 250;
} // namespace

FishComponent::FishComponent(const pyrix::Vec2& topLeft, double side, double fallSpeed, bool blue)
    : HasGameRef(pyrix::PositionComponent::Options{.position = topLeft, .size = pyrix::Vec2(side, side)}),
      fallSpeed(fallSpeed), paint(QColor::fromRgba(blue ? 0xFF0000FF : 0xFFFF0000)),
      image_(QStringLiteral("assets/res/img_mushroom.png"), QStringLiteral("鱼图片加载失败: "))
{
    paint.setColorFilter(pyrix::ColorFilter::sourceIn(paint.color()));
}

void FishComponent::update(double dt)
{
    if (!game().isPlaying)
        return;
    blinkClock += 1000 * dt;
    position().setY(position().y() + fallSpeed * dt);
    // Visible once the remainder passes 250 ms: at 100 ms it is hidden and at 300 ms it shows, so
    // a new mushroom first appears a quarter second in.
    visible = std::fmod(blinkClock, kFishBlinkMs) > kHiddenMs;
}

void FishComponent::render(QPainter& canvas)
{
    if (!visible)
        return;
    image_.draw(canvas, QRectF(0, 0, size().x(), size().y()), paint, simultaneously_view::PictureFit::stretch);
}

} // namespace cat_fish
