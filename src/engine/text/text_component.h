#pragma once

#include "engine/components/position_component.h"
#include "engine/text/text_element.h"
#include "engine/text/text_renderer.h"

#include <QString>
#include <memory>
#include <optional>

namespace pyrix {

// One text at a place. Its size is always the laid-out text's box, width by
// ascent plus descent, and the text fills the box from (0, 0); a new text or a
// new renderer lays it out again.
class TextComponent : public PositionComponent {
public:
    // Without a renderer the text is laid out by a default TextPaint.
    TextComponent(QString text, std::shared_ptr<TextRenderer> textRenderer, std::optional<Vec2> position = {},
                  Anchor anchor = Anchor::topLeft, qint64 priority = 0);

    const QString& text() const { return text_; }
    // An equal text changes nothing.
    void setText(const QString& text);
    const std::shared_ptr<TextRenderer>& textRenderer() const { return textRenderer_; }
    void setTextRenderer(std::shared_ptr<TextRenderer> textRenderer);
    const InlineTextElement& textElement() const { return *textElement_; }

    void updateBounds();
    void render(QPainter& canvas) override;

private:
    QString text_;
    std::shared_ptr<TextRenderer> textRenderer_;
    std::unique_ptr<InlineTextElement> textElement_;
};

} // namespace pyrix
