/*
 * Keeps a text component's size and drawn element in step with its text and renderer. Each change
 * asks the renderer to format the text anew and shifts the element down by its ascent, so its box
 * starts at local (0, 0). The box size then becomes the component's size, and render draws the
 * stored element.
 */
#include "engine/text/text_component.h"

#include "engine/text/text_paint.h"

namespace pyrix {

namespace {
PositionComponent::Options placed(const std::optional<Vec2>& position, const Anchor& anchor, qint64 priority)
{
    PositionComponent::Options options;
    options.position = position;
    options.anchor = anchor;
    options.priority = priority;
    return options;
}

// A null renderer falls back to a new TextPaint, so textRenderer_ is never null and updateBounds
// can call it without a check.
std::shared_ptr<TextRenderer> orDefault(std::shared_ptr<TextRenderer> renderer)
{
    return renderer ? std::move(renderer) : std::make_shared<TextPaint>();
}
} // namespace

TextComponent::TextComponent(QString text, std::shared_ptr<TextRenderer> textRenderer,
                             std::optional<Vec2> position, Anchor anchor, qint64 priority)
    : PositionComponent(placed(position, anchor, priority)), text_(std::move(text)),
      textRenderer_(orDefault(std::move(textRenderer)))
{
    updateBounds();
}

void TextComponent::setText(const QString& text)
{
    if (text == text_) {
        return;
    }
    text_ = text;
    updateBounds();
}

void TextComponent::setTextRenderer(std::shared_ptr<TextRenderer> textRenderer)
{
    textRenderer_ = orDefault(std::move(textRenderer));
    updateBounds();
}

void TextComponent::updateBounds()
{
    std::unique_ptr<InlineTextElement> element = textRenderer_->format(text_);
    const LineMetrics& box = element->metrics();
    // Baseline at the ascent, so the top of the box lies at local y = 0.
    element->translate(0, box.ascent());
    const Vec2 boxSize = box.size();
    textElement_ = std::move(element);
    setSize(boxSize);
}

void TextComponent::render(QPainter& canvas) { textElement_->draw(canvas); }

} // namespace pyrix
