#pragma once

#include "engine/text/text_element.h"
#include "engine/text/text_painter.h"

#include <memory>

namespace pyrix {

// A laid-out text with a line box of its own. The laid-out text may be shared
// with other elements; the box is this element's alone, so moving one element
// never moves another.
class TextPainterTextElement : public InlineTextElement {
public:
    explicit TextPainterTextElement(std::shared_ptr<const TextPainter> painter);

    const LineMetrics& metrics() const override { return metrics_; }
    const std::shared_ptr<const TextPainter>& painter() const { return painter_; }

    void translate(double dx, double dy) override { metrics_.translate(dx, dy); }
    // Paints the text with its box's top-left corner at (left, top).
    void draw(QPainter& canvas) const override;

private:
    std::shared_ptr<const TextPainter> painter_;
    LineMetrics metrics_;
};

} // namespace pyrix
