/*
 * Draws the cat picture in one of two tints and blinks it on a clock of its own that runs whether
 * or not the game plays. Each update advances the clock. Render draws nothing in the hidden part
 * of the cycle; otherwise it picks red or blue from the game's flash phase.
 */
#include "games/binocular_vision/simultaneously_view/cat_fish/components/cat_component.h"

#include "engine/rendering/color_filter.h"
#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_game.h"

#include <cmath>

namespace cat_fish {
namespace {
constexpr double kBlinkMs = 500;
constexpr double kShownMs = 250;

// A paint whose source-in filter replaces the picture's colours with `colour` wherever the picture
// is opaque.
pyrix::Paint tintOf(QRgb colour)
{
    pyrix::Paint paint(QColor::fromRgba(colour));
    paint.setColorFilter(pyrix::ColorFilter::sourceIn(QColor::fromRgba(colour)));
    return paint;
}
} // namespace

CatComponent::CatComponent(const pyrix::Vec2& topLeft, const pyrix::Vec2& size, std::shared_ptr<SVBean> bean)
    : HasGameRef(pyrix::PositionComponent::Options{.position = topLeft, .size = size}), bean(std::move(bean)),
      redPaint(tintOf(0xFFFF0000)), bluePaint(tintOf(0xFF0000FF)),
      image_(QStringLiteral("assets/res/img_cat.png"), QStringLiteral("猫图片加载失败: "))
{
}

void CatComponent::update(double dt)
{
    blinkClock += 1000 * dt;
    // At 600 ms the remainder is 100, not above 250, so the cat shows; at 800 ms it is 300 and the
    // cat hides.
    hidden = std::fmod(blinkClock, kBlinkMs) > kShownMs;
}

const pyrix::Paint& CatComponent::currentPaint() const
{
    const bool phase = game().flashPhase;
    // Without a record or a flash mode the plain mapping applies: phase true gives blue, false
    // gives red.
    const bool alternate = bean && bean->flashMode && *bean->flashMode == FlashMode::alternate;
    if (alternate)
        return phase ? redPaint : bluePaint;
    return phase ? bluePaint : redPaint;
}

void CatComponent::render(QPainter& canvas)
{
    if (hidden)
        return;
    image_.draw(canvas, QRectF(0, 0, size().x(), size().y()), currentPaint(), simultaneously_view::PictureFit::contain);
}

} // namespace cat_fish
