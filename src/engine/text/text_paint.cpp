/*
 * Formats texts into elements that share TextPainter layouts, cached by the text string, so a
 * repeated text reuses its layout instead of building a new one.
 */
#include "engine/text/text_paint.h"

namespace pyrix {

TextPaint::TextPaint(const TextStyle& style, Qt::LayoutDirection textDirection)
    : style_(style), textDirection_(textDirection), cache_(cacheSize)
{
}

std::shared_ptr<const TextPainter> TextPaint::toTextPainter(const QString& text)
{
    if (std::optional<std::shared_ptr<const TextPainter>> cached = cache_.getValue(text)) {
        return *cached;
    }
    // Built only on a cache miss; once more than ten texts are cached, the one added first is
    // dropped.
    auto painter = std::make_shared<const TextPainter>(text, style_, textDirection_);
    cache_.setValue(text, painter);
    return painter;
}

std::unique_ptr<InlineTextElement> TextPaint::format(const QString& text)
{
    return std::make_unique<TextPainterTextElement>(toTextPainter(text));
}

} // namespace pyrix
