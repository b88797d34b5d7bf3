/*
 * Scrolls a dashed border down by lowering offset at the game's speed and drawing the dashes from
 * −offset.
 */
#include "games/binocular_vision/simultaneously_view/ski_game/components/track_border.h"

#include "games/binocular_vision/simultaneously_view/ski_game/ski_game.h"

#include <QPainter>

namespace ski_game {
namespace {
constexpr double kPeriod = 100;
constexpr double kDash = 50;
} // namespace

TrackBorder::TrackBorder(const pyrix::Vec2& topLeft, const pyrix::Vec2& size)
    : HasGameRef(pyrix::PositionComponent::Options{.position = topLeft, .size = size})
{
}

void TrackBorder::update(double dt)
{
    const SkiGame& owner = game();
    if (!owner.isPlaying)
        return;
    offset -= owner.speed * dt;
    // Wrapping at 100 px keeps the pattern the same; e.g. offset 30 draws dashes at −30, 70, 170
    // and so on.
    if (offset <= 0)
        offset = kPeriod;
}

void TrackBorder::render(QPainter& canvas)
{
    for (double y = -offset; y < size().y(); y += kPeriod)
        canvas.fillRect(QRectF(0, y, size().x(), kDash), Qt::black);
}

} // namespace ski_game
