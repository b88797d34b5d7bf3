/*
 * Draws and moves the skier. setColor rebuilds the paint as a flat tint multiplied over the track.
 * The sideways moves are clamped by the game's inner track edges, so the whole sprite stays
 * between the borders.
 */
#include "games/binocular_vision/simultaneously_view/ski_game/components/skier.h"

#include "engine/rendering/color_filter.h"
#include "games/binocular_vision/simultaneously_view/ski_game/ski_game.h"

#include <algorithm>

namespace ski_game {
namespace {
constexpr double kSideSpeed = 300;
} // namespace

Skier::Skier(const pyrix::Vec2& centre, double side, const QColor& color)
    : HasGameRef(pyrix::PositionComponent::Options{
          .position = centre, .size = pyrix::Vec2(side, side), .anchor = pyrix::Anchor::center}),
      image_(QStringLiteral("assets/res/img_ski.png"), QStringLiteral("滑雪者图片加载失败: "))
{
    setColor(color);
}

void Skier::setColor(const QColor& color)
{
    paint_ = pyrix::Paint(color);
    paint_.setColorFilter(pyrix::ColorFilter::sourceIn(color));
    paint_.setCompositionMode(QPainter::CompositionMode_Multiply);
}

void Skier::moveLeft(double dt)
{
    // Example: innerLeft 180 and a 120-px skier give a leftmost centre of 240.
    position().setX(std::max(position().x() - kSideSpeed * dt, game().innerLeft() + size().x() / 2));
    // The facing changes even when the clamp holds the skier still.
    facingRight = false;
}

void Skier::moveRight(double dt)
{
    position().setX(std::min(position().x() + kSideSpeed * dt, game().innerRight() - size().x() / 2));
    facingRight = true;
}

void Skier::render(QPainter& canvas)
{
    image_.draw(canvas, QRectF(0, 0, size().x(), size().y()), paint_, simultaneously_view::PictureFit::contain,
                facingRight);
}

} // namespace ski_game
