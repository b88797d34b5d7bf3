/*
 * Draws an inline element by its anchor: the box is shifted so that the anchor's fraction of its
 * size lands on position.
 */
#include "engine/text/text_element.h"

namespace pyrix {

void InlineTextElement::render(QPainter& canvas, const Vec2& position, const Anchor& anchor)
{
    const LineMetrics& box = metrics();
    translate(position.x() - box.width() * anchor.x(), position.y() - box.height() * anchor.y() - box.top());
    draw(canvas);
}

} // namespace pyrix
