/*
 * Draws the shooting game's sight and the flash that each shot leaves. Crosshair paints a cross
 * and a circle inside its own 20×20 box at priority 100. Explosion grows and fades on each update
 * and removes itself once either limit is reached.
 */
#include "games/visual_skills/ufo_shooting/components/crosshair.h"

#include <QPainter>

namespace ufo_shooting {

Crosshair::Crosshair(const pyrix::Vec2& position)
    : PositionComponent(Options{.position = position, .size = pyrix::Vec2(kSide, kSide), .priority = 100}),
      paint(QColor::fromRgba(0xFFF44336), 2)
{
}

void Crosshair::render(QPainter& canvas)
{
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(paint);
    canvas.setBrush(Qt::NoBrush);
    // Coordinates are local to the 20 px box. The point (10, 10) is its middle, the same point
    // that centre() returns.
    canvas.drawLine(QPointF(0, 10), QPointF(20, 10));
    canvas.drawLine(QPointF(10, 0), QPointF(10, 20));
    canvas.drawEllipse(QPointF(10, 10), 10, 10);
}

Explosion::Explosion(const pyrix::Vec2& position)
    : PositionComponent(Options{.position = position}), paint(QColor::fromRgba(0xFFFF9800))
{
}

void Explosion::update(double dt)
{
    // Radius grows at 100 px/s and reaches maxRadius 20 after 0.2 s. By then opacity, falling 2
    // per second, is still about 0.6, so the radius ends the flash.
    opacity -= 2 * dt;
    radius += 100 * dt;
    if (opacity <= 0 || radius >= maxRadius)
        removeFromParent();
}

void Explosion::render(QPainter& canvas)
{
    QColor colour = paint;
    colour.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(colour);
    // Drawn around the local origin, so the flash is centred on the point it was created at.
    canvas.drawEllipse(QPointF(0, 0), radius, radius);
}

} // namespace ufo_shooting
