/*
 * A tappable cell of the number table. The constructor renders the number once into digits_, sized
 * to the cell with a bold font 0.4 of its width. render fills an inset face, strokes a 2 px mitred
 * rim around it and blits that picture. highlight starts a green flash at full opacity, update
 * fades it out, and containsPoint tests the same inset face that render fills.
 */
#include "games/visual_skills/schulte_table/number_cell.h"

#include "games/kit/glyph_picture.h"

#include <QPainter>
#include <algorithm>

namespace schulte_table {
namespace {
const QColor kFound = QColor::fromRgba(0xFF4CAF50);
const QColor kFace = QColor::fromRgba(0xFFF0F0F0);
} // namespace

NumberCell::NumberCell(int number, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size}), number(number), rim_(Qt::black, 2)
{
    rim_.setJoinStyle(Qt::MiterJoin);
    const pyrix::TextStyle style{
        .color = Qt::black, .fontSize = 0.4 * size.x(), .fontWeight = 700, .fontFamily = plainSansFamily()};
    digits_ = centredTextPicture(QString::number(number), style, QSizeF(size.x(), size.y()));
}

void NumberCell::highlight()
{
    isHighlighted = true;
    highlightOpacity = 1.0;
}

void NumberCell::update(double dt)
{
    if (!isHighlighted)
        return;
    // Fading at 2 per second takes 0.5 s. At 60 fps each frame lowers it by about 0.033, and the
    // clamp keeps a long frame from pushing it below zero.
    highlightOpacity = std::clamp(highlightOpacity - 2 * dt, 0.0, 1.0);
    if (highlightOpacity <= 0)
        isHighlighted = false;
}

void NumberCell::render(QPainter& canvas)
{
    // The face sits kInset in from each side, so a 60 px cell draws a 56 × 56 face at (2, 2). That
    // is the same box containsPoint accepts.
    const QRectF face(kInset, kInset, size().x() - 2 * kInset, size().y() - 2 * kInset);
    if (isHighlighted) {
        // The green's alpha follows the fade. Once update clears isHighlighted, the light face is
        // drawn again.
        QColor found = kFound;
        found.setAlphaF(highlightOpacity);
        canvas.fillRect(face, found);
    } else {
        canvas.fillRect(face, kFace);
    }
    canvas.setPen(rim_);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(face);
    canvas.setPen(Qt::NoPen);
    canvas.drawImage(QPointF(0, 0), digits_);
}

bool NumberCell::containsPoint(const pyrix::Vec2& point) const
{
    const double x = point.x() - position().x();
    const double y = point.y() - position().y();
    return x >= kInset && x <= size().x() - kInset && y >= kInset && y <= size().y() - kInset;
}

} // namespace schulte_table
