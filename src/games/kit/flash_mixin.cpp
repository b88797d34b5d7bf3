/*
 * Keeps the red-blue flash timing and the paints that draw in the glasses' colours. flash flips
 * the phase after each interval while the settings' flash mode is on. FlashPaints builds source-in
 * paints, whose fills also multiply. drawPicture draws a picture through one of them, using a
 * cached tinted copy.
 */
#include "games/kit/flash_mixin.h"

#include "engine/rendering/color_filter.h"

#include <QPainter>
#include <cmath>

void RedBlueGameMixin::flash(double dt)
{
    // Without settings or flash mode on, no time is added to flashElapsed.
    if (!bean || !bean->flashMode)
        return;
    flashElapsed += dt;
    if (flashElapsed >= flashInterval) {
        flashPhase = !flashPhase;
        // Elapsed is set to 0 rather than reduced by the interval. Example: with an interval of
        // 0.5, a dt of 0.6 flips once and the count starts again at 0.
        flashElapsed = 0;
    }
}

namespace {
pyrix::Paint filtered(const QColor& color, bool multiply)
{
    pyrix::Paint paint;
    paint.setColorFilter(pyrix::ColorFilter::sourceIn(color));
    if (multiply)
        paint.setCompositionMode(QPainter::CompositionMode_Multiply);
    return paint;
}

pyrix::Paint filteredStroke(const QColor& color)
{
    // The stroke is white, 4 wide, and turned into the eye colour by the filter. It has no
    // multiply mode, so it keeps its colour over anything.
    pyrix::Paint paint = pyrix::Paint::stroke(Qt::white, 4);
    paint.setColorFilter(pyrix::ColorFilter::sourceIn(color));
    return paint;
}
} // namespace

FlashPaints::FlashPaints()
    : redColor(QColor::fromRgba(0xFFFF0000)), blueColor(QColor::fromRgba(0xFF0000FF)),
      redPaint(filtered(redColor, true)), redStrokePaint(filteredStroke(redColor)),
      bluePaint(filtered(blueColor, true)), blueStrokePaint(filteredStroke(blueColor))
{
}

void FlashPaints::drawPicture(QPainter& canvas, const QImage& picture, const QRectF& box, const pyrix::Paint& paint)
{
    if (picture.isNull() || box.isEmpty())
        return;
    const QSizeF fitted = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
    // Each side is rounded and kept at least 1 pixel. Example: a 200×100 picture in a 50×50 box is
    // fitted to 50×25.
    const QSize pixels(std::max(1, int(std::lround(fitted.width()))), std::max(1, int(std::lround(fitted.height()))));
    // The filter's colour is used when there is a filter, else the paint's own colour.
    const QColor color = paint.colorFilter() ? paint.colorFilter()->color() : paint.color();
    const QImage& copy = tinted_.tinted(picture, color, pixels);
    const QRectF target(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    const QPainter::CompositionMode previous = canvas.compositionMode();
    // The paint's blending, which is multiply for the fills, applies to this one draw only.
    canvas.setCompositionMode(paint.compositionMode());
    canvas.drawImage(target, copy);
    canvas.setCompositionMode(previous);
}
