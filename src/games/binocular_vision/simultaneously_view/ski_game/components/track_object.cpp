/*
 * Holds the common body of obstacles and cakes. Each subclass passes its picture, its error line
 * and its collision divisors. The base tints the picture, multiplies it over the track, draws it
 * and tests its overlap with the skier.
 */
#include "games/binocular_vision/simultaneously_view/ski_game/components/track_object.h"

#include "engine/rendering/color_filter.h"
#include "games/binocular_vision/simultaneously_view/ski_game/ski_game.h"

#include <cmath>

namespace ski_game {

TrackObject::TrackObject(const Kind& kind, const pyrix::Vec2& centre, double side, const QColor& color)
    : HasGameRef(pyrix::PositionComponent::Options{
          .position = centre, .size = pyrix::Vec2(side, side), .anchor = pyrix::Anchor::center}),
      paint(color), xDivisor_(kind.xDivisor), yDivisor_(kind.yDivisor),
      image_(QString::fromUtf8(kind.picture), QString::fromUtf8(kind.failureLine))
{
    // A sourceIn tint in the given colour, plus multiply composition, as on the skier.
    paint.setColorFilter(pyrix::ColorFilter::sourceIn(color));
    paint.setCompositionMode(QPainter::CompositionMode_Multiply);
}

bool TrackObject::isColliding(const Skier& skier) const
{
    const double dx = std::abs(position().x() - skier.position().x());
    const double dy = std::abs(position().y() - skier.position().y());
    // Obstacle (6, 6) with side 72 against a 120-px skier: both gaps must be under 192 / 6 = 32.
    // Cake (3, 4) with side 48: dx < 56 and dy < 42.
    return dx < (size().x() + skier.size().x()) / xDivisor_ && dy < (size().y() + skier.size().y()) / yDivisor_;
}

void TrackObject::render(QPainter& canvas)
{
    image_.draw(canvas, QRectF(0, 0, size().x(), size().y()), paint, simultaneously_view::PictureFit::contain);
}

Obstacle::Obstacle(const pyrix::Vec2& centre, double side, const QColor& color)
    : TrackObject({"assets/res/img_obstacle.png", "障碍物图片加载失败: ", 6, 6}, centre, side, color)
{
}

Cake::Cake(const pyrix::Vec2& centre, double side, const QColor& color)
    : TrackObject({"assets/res/img_cake.png", "蛋糕图片加载失败: ", 3, 4}, centre, side, color)
{
}

} // namespace ski_game
