#pragma once

#include "engine/text/memory_cache.h"
#include "engine/text/text_painter.h"
#include "engine/text/text_painter_text_element.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_style.h"

#include <memory>

namespace pyrix {

// A text renderer of one fixed style. Laying out is the expensive step, so it
// keeps the laid-out forms of the 10 texts it added last; a renderer that draws
// the same few texts every frame lays each out once.
class TextPaint : public TextRenderer {
public:
    using Cache = MemoryCache<QString, std::shared_ptr<const TextPainter>>;
    static constexpr int cacheSize = 10;

    explicit TextPaint(const TextStyle& style = {}, Qt::LayoutDirection textDirection = Qt::LeftToRight);

    const TextStyle& style() const { return style_; }
    Qt::LayoutDirection textDirection() const { return textDirection_; }
    const Cache& cache() const { return cache_; }

    std::shared_ptr<const TextPainter> toTextPainter(const QString& text);
    std::unique_ptr<InlineTextElement> format(const QString& text) override;

private:
    TextStyle style_;
    Qt::LayoutDirection textDirection_;
    Cache cache_;
};

} // namespace pyrix
