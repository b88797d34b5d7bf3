/*
 * Wraps a shared layout in an element with a movable box of its own, whose ascent is the layout's
 * baseline distance and whose descent is the rest of its height.
 */
#include "engine/text/text_painter_text_element.h"

namespace pyrix {

TextPainterTextElement::TextPainterTextElement(std::shared_ptr<const TextPainter> painter)
    : painter_(std::move(painter)),
      metrics_(0, 0, painter_->width(), painter_->distanceToAlphabeticBaseline(),
               painter_->height() - painter_->distanceToAlphabeticBaseline())
{
}

void TextPainterTextElement::draw(QPainter& canvas) const
{
    painter_->paint(canvas, QPointF(metrics_.left(), metrics_.top()));
}

} // namespace pyrix
