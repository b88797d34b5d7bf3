/*
 * Draws one letter from a picture made once in the constructor, with a font size of 0.9 of the box
 * width. Because render only blits that picture, a later size change leaves the glyph as it was.
 * Hit tests use the box at position, edges included.
 */
#include "games/visual_skills/letter_search/letter_component.h"

#include "games/kit/glyph_picture.h"

#include <QPainter>

namespace letter_search {

LetterComponent::LetterComponent(const QString& letter, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size}), letter(letter)
{
    const pyrix::TextStyle style{
        .color = Qt::black, .fontSize = 0.9 * size.x(), .fontWeight = 700, .fontFamily = plainSansFamily()};
    glyph_ = centredTextPicture(letter, style, QSizeF(size.x(), size.y()));
}

void LetterComponent::render(QPainter& canvas) { canvas.drawImage(QPointF(0, 0), glyph_); }

bool LetterComponent::containsPoint(const pyrix::Vec2& point) const
{
    const double x = point.x() - position().x();
    const double y = point.y() - position().y();
    return x >= 0 && x <= size().x() && y >= 0 && y <= size().y();
}

} // namespace letter_search
