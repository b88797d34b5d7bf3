/*
 * Draws a string once, centred by its laid-out size, into a transparent high-DPI picture.
 */
#include "games/kit/glyph_picture.h"

#include "engine/text/text_painter.h"

#include <QPainter>
#include <cmath>

QString plainSansFamily() { return QStringLiteral("DejaVu Sans"); }

QImage centredTextPicture(const QString& text, const pyrix::TextStyle& style, const QSizeF& box, qreal pixelRatio)
{
    // The size is rounded up to whole device pixels, with at least 1×1, so an empty box still
    // gives a valid image.
    QImage picture(std::max(1, int(std::ceil(box.width() * pixelRatio))),
                   std::max(1, int(std::ceil(box.height() * pixelRatio))), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const pyrix::TextPainter laidOut(text, style);
    // The offsets are in logical units, because the device pixel ratio is already set.
    laidOut.paint(painter, {(box.width() - laidOut.width()) / 2, (box.height() - laidOut.height()) / 2});
    return picture;
}
