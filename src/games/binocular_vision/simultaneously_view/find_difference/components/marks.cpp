/*
 * Draws three kinds of marks. CircleEffect draws its red or blue 3 px ring once into an image at
 * construction and multiplies that image onto the canvas each frame. WrongMarkEffect draws a red
 * circle with a cross that fades out and removes itself once fully transparent. DividerLine draws
 * a translucent black 2 px line down its left edge.
 */
#include "games/binocular_vision/simultaneously_view/find_difference/components/marks.h"

#include "engine/rendering/paint_scope.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace find_difference {

CircleEffect::CircleEffect(bool isRed, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size}), isRed(isRed),
      paint_(pyrix::Paint::stroke(QColor::fromRgba(isRed ? 0xFFFF0000 : 0xFF0000FF), 3))
{
    paint_.setCompositionMode(QPainter::CompositionMode_Multiply);
    // Half the stroke lies outside the box: a margin of two pixels.
    ring_ = QImage(int(std::ceil(size.x())) + 4, int(std::ceil(size.y())) + 4, QImage::Format_ARGB32_Premultiplied);
    ring_.fill(Qt::transparent);
    QPainter painter(&ring_);
    // The ring is drawn into the image with SourceOver; the multiply mode is kept for the blit
    // onto the canvas in render.
    pyrix::Paint drawn = paint_;
    drawn.setCompositionMode(QPainter::CompositionMode_SourceOver);
    pyrix::PaintScope scope(painter, drawn);
    painter.drawEllipse(QRectF(2, 2, size.x(), size.y()));
}

void CircleEffect::render(QPainter& canvas)
{
    const QPainter::CompositionMode previous = canvas.compositionMode();
    canvas.setCompositionMode(paint_.compositionMode());
    // Shifting by −2 undoes the image's margin, so the ring's box matches the component's box.
    canvas.drawImage(QPointF(-2, -2), ring_);
    canvas.setCompositionMode(previous);
}

WrongMarkEffect::WrongMarkEffect(const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size}),
      paint_(pyrix::Paint::stroke(QColor::fromRgba(0xFFF44336), 3))
{
}

void WrongMarkEffect::update(double dt)
{
    // Opacity drops by kFadeRate per second, clamped to [0, 1], and the stroke's alpha follows it.
    opacity = std::clamp(opacity - kFadeRate * dt, 0.0, 1.0);
    QColor colour = paint_.color();
    colour.setAlphaF(opacity);
    paint_.setColor(colour);
    if (opacity <= 0)
        removeFromParent();
}

void WrongMarkEffect::render(QPainter& canvas)
{
    const double w = size().x();
    const double h = size().y();
    pyrix::PaintScope scope(canvas, paint_);
    canvas.drawEllipse(QPointF(w / 2, h / 2), w / 2, w / 2);
    // The cross is inset by 0.2 of the width on both axes; in a 40 × 40 box one stroke runs from
    // (8, 8) to (32, 32).
    canvas.drawLine(QPointF(0.2 * w, 0.2 * w), QPointF(w - 0.2 * w, h - 0.2 * w));
    canvas.drawLine(QPointF(w - 0.2 * w, 0.2 * w), QPointF(0.2 * w, h - 0.2 * w));
}

// An alpha of 77 out of 255 makes the line about 30 % opaque.
DividerLine::DividerLine(const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size}), paint(pyrix::Paint::stroke(QColor(0, 0, 0, 77), 2))
{
}

void DividerLine::render(QPainter& canvas)
{
    pyrix::PaintScope scope(canvas, paint);
    canvas.drawLine(QPointF(0, 0), QPointF(0, size().y()));
}

} // namespace find_difference
