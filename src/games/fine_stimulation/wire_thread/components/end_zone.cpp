/*
 * Draws the finishing strip: a rectangle of width by the height from the last game resize, zero
 * before any resize, with its label laid out once in an 18-pixel font and centred in it.
 */
#include "games/fine_stimulation/wire_thread/components/end_zone.h"

#include <QPainter>

namespace wire_thread {

EndZone::EndZone() : label_(QStringLiteral("终点"))
{
    font_.setPixelSize(18);
    label_.setTextFormat(Qt::PlainText);
    label_.prepare(QTransform(), font_);
}

void EndZone::onGameResize(const pyrix::Vec2& size)
{
    Component::onGameResize(size);
    height_ = size.y();
}

void EndZone::render(QPainter& canvas)
{
    canvas.fillRect(QRectF(0, 0, width, height_), QColor::fromRgba(color));
    canvas.setPen(Qt::white);
    canvas.setFont(font_);
    const QSizeF text = label_.size();
    canvas.drawStaticText(QPointF((width - text.width()) / 2, (height_ - text.height()) / 2), label_);
}

} // namespace wire_thread
