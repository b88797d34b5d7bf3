/*
 * Draws one dot of the connect-dots grids from two images made once in the constructor: a filled
 * disc in the dot's colour and a 2 px ring at 1.2 times the radius. render blits the disc with the
 * dot's own composition mode, which is multiply unless changed. It adds the ring in normal
 * source-over only while the dot is connected or highlighted, and then restores the canvas's
 * previous mode.
 */
#include "games/binocular_vision/simultaneously_view/connect_dots_sv/components/dot.h"

#include "engine/rendering/paint_scope.h"

#include <QPainter>
#include <cmath>

namespace connect_dots_sv {
namespace {
QColor dotColour(bool isRed) { return QColor::fromRgba(isRed ? 0xFFFF0000 : 0xFF0000FF); }

// Wide enough for the ring and half its stroke.
int spriteSide(double radius) { return int(std::ceil(2 * 1.2 * radius + 4)); }

QImage drawnOnce(double radius, const std::function<void(QPainter&, QPointF)>& draw)
{
    // For radius 10 the sprite is ceil(24 + 4) = 28 px square, centred at (14, 14).
    const int side = spriteSide(radius);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QPointF(side / 2.0, side / 2.0));
    return image;
}
} // namespace

Dot::Dot(const pyrix::Vec2& position, double radius, bool isRed)
    : pyrix::PositionComponent(Options{.position = position,
                                       .size = pyrix::Vec2(2 * radius, 2 * radius),
                                       .anchor = pyrix::Anchor::center}),
      radius(radius), isRed(isRed), paint(dotColour(isRed)), ringPaint_(pyrix::Paint::stroke(dotColour(isRed), 2))
{
    paint.setCompositionMode(QPainter::CompositionMode_Multiply);
    disc_ = drawnOnce(radius, [this](QPainter& painter, QPointF centre) {
        // A plain paint of the same colour, not `paint`: the multiply mode is applied only when
        // the sprite is blitted in render.
        pyrix::Paint plain(paint.color());
        const pyrix::PaintScope scope(painter, plain);
        painter.drawEllipse(centre, this->radius, this->radius);
    });
    ring_ = drawnOnce(radius, [this](QPainter& painter, QPointF centre) {
        const pyrix::PaintScope scope(painter, ringPaint_);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 1.2 * this->radius, 1.2 * this->radius);
    });
}

void Dot::render(QPainter& canvas)
{
    // In local coordinates the centre of the 2 r square is (radius, radius), and the sprite is
    // centred on it. With radius 10 and a 28 px sprite it goes at (-4, -4).
    const QPointF topLeft(radius - disc_.width() / 2.0, radius - disc_.height() / 2.0);
    const QPainter::CompositionMode previous = canvas.compositionMode();
    canvas.setCompositionMode(paint.compositionMode());
    canvas.drawImage(topLeft, disc_);
    // The ring is not multiplied, so it keeps its own colour over the disc.
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (isConnected || isHighlighted)
        canvas.drawImage(topLeft, ring_);
    canvas.setCompositionMode(previous);
}

} // namespace connect_dots_sv
