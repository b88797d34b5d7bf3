#pragma once

#include "engine/geometry/anchor.h"
#include "engine/geometry/vec2.h"
#include "engine/text/text_element.h"

#include <QString>
#include <memory>

class QPainter;

namespace pyrix {

// Turns texts into laid-out elements.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    // A new element each call.
    virtual std::unique_ptr<InlineTextElement> format(const QString& text) = 0;
    // Draws text with the anchor point of its box at position.
    void render(QPainter& canvas, const QString& text, const Vec2& position, const Anchor& anchor = Anchor::topLeft);
};

} // namespace pyrix
