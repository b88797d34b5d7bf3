/*
 * Caches the paint's colour as the filter leaves it whenever the colour or the filter changes, and
 * sets a painter up for fill or stroke drawing.
 */
#include "engine/rendering/paint.h"

#include <QPen>

namespace pyrix {

void Paint::setColor(const QColor& color)
{
    color_ = color;
    refreshFilteredColor();
}

void Paint::setColorFilter(const std::optional<ColorFilter>& filter)
{
    colorFilter_ = filter;
    refreshFilteredColor();
}

void Paint::refreshFilteredColor()
{
    // Once the filter is removed, filteredColor_ keeps its old value, but drawnColor() no longer
    // reads it.
    if (colorFilter_) {
        filteredColor_ = colorFilter_->appliedTo(color_);
    }
}

void Paint::applyTo(QPainter& canvas) const
{
    canvas.setRenderHint(QPainter::Antialiasing, antiAlias_);
    canvas.setCompositionMode(compositionMode_);
    if (style_ == Style::fill) {
        // Fills get no pen, so no outline is drawn around them.
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(drawnColor());
        return;
    }
    // Flat caps and mitred corners, so a stroked box has square, closed corners.
    QPen pen(drawnColor(), strokeWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
}

} // namespace pyrix
