/*
 * Draws a text in one call by formatting a new element and placing it.
 */
#include "engine/text/text_renderer.h"

namespace pyrix {

void TextRenderer::render(QPainter& canvas, const QString& text, const Vec2& position, const Anchor& anchor)
{
    format(text)->render(canvas, position, anchor);
}

} // namespace pyrix
