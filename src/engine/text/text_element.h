#pragma once

#include "engine/geometry/anchor.h"
#include "engine/geometry/vec2.h"
#include "engine/text/line_metrics.h"

class QPainter;

namespace pyrix {

// A laid-out text that can be moved and drawn.
class TextElement {
public:
    virtual ~TextElement() = default;
    virtual void translate(double dx, double dy) = 0;
    virtual void draw(QPainter& canvas) const = 0;
};

// A text element of one line box.
class InlineTextElement : public TextElement {
public:
    virtual const LineMetrics& metrics() const = 0;

    // Moves the element so that the anchor point of its box lies at position,
    // then draws it. Meant for a freshly formatted element, whose left is 0.
    void render(QPainter& canvas, const Vec2& position, const Anchor& anchor = Anchor::topLeft);
};

} // namespace pyrix
