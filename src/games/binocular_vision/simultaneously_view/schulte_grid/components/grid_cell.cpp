/*
 * Draws one cell of the number table. The constructor paints the border and the digit into an
 * offscreen picture. Each frame, a highlighted cell first fills a fading dark shade, then the
 * picture is blitted on top. highlight starts the shade at full level, and update brings it down
 * to zero.
 */
#include "games/binocular_vision/simultaneously_view/schulte_grid/components/grid_cell.h"

#include "engine/rendering/paint_scope.h"
#include "games/binocular_vision/simultaneously_view/schulte_grid/schulte_grid_game.h"

#include "engine/text/text_painter.h"

#include <QPainter>
#include <cmath>

namespace schulte_grid {

GridCell::GridCell(bool isRed, int number, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : FlashComponentMixin(position, size), number(number), isRed(isRed), fillPaint_(Qt::transparent),
      highlightPaint_(Qt::black), borderPaint_(pyrix::Paint::stroke(QColor(0, 0, 0, 77), 1))
{
    drawFace();
}

// The border's stroke lies half outside the box, so the face has a margin of one pixel.
void GridCell::drawFace()
{
    const QSizeF box(size().x(), size().y());
    // The picture is the box rounded up plus one pixel on each side, e.g. a 40.5 × 40.5 box gives
    // 43 × 43, and the painter is shifted so the box starts at (1, 1).
    face_ = QImage(int(std::ceil(box.width())) + 2, int(std::ceil(box.height())) + 2,
                   QImage::Format_ARGB32_Premultiplied);
    face_.fill(Qt::transparent);
    QPainter painter(&face_);
    painter.translate(1, 1);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(QPointF(), box), fillPaint_.color());
    {
        pyrix::PaintScope border(painter, borderPaint_);
        painter.drawRect(QRectF(QPointF(), box));
    }
    const pyrix::TextStyle style{.color = isRed ? redColor : blueColor, .fontSize = 0.5 * box.width(), .fontWeight = 700};
    const pyrix::TextPainter digits(QString::number(number), style);
    digits.paint(painter, {(box.width() - digits.width()) / 2, (box.height() - digits.height()) / 2});
}

void GridCell::highlight()
{
    highlighted = true;
    highlightLevel = 1;
}

void GridCell::update(double dt)
{
    if (!highlighted)
        return;
    // Falling by 2 per second, the level goes from 1 to 0 in 0.5 s; the shade's alpha is 0.3 times
    // the level.
    highlightLevel -= 2 * dt;
    if (highlightLevel <= 0) {
        highlightLevel = 0;
        highlighted = false;
    }
}

void GridCell::render(QPainter& canvas)
{
    if (highlighted) {
        QColor shade = highlightPaint_.color();
        shade.setAlphaF(0.3 * highlightLevel);
        canvas.fillRect(QRectF(0, 0, size().x(), size().y()), shade);
    }
    // Drawn at (-1, -1) to cancel the one-pixel margin, so the box lands on the cell's origin.
    canvas.drawImage(QPointF(-1, -1), face_);
}

} // namespace schulte_grid
