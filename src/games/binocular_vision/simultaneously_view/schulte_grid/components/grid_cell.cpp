#include "games/binocular_vision/simultaneously_view/schulte_grid/components/grid_cell.h"

#include "engine/rendering/paint_scope.h"
#include "games/binocular_vision/simultaneously_view/schulte_grid/schulte_grid_game.h"

#include <QPainter>

namespace schulte_grid {

GridCell::GridCell(bool isRed, int number, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : FlashComponentMixin(position, size), number(number), isRed(isRed), fillPaint_(Qt::transparent),
      highlightPaint_(Qt::black), borderPaint_(pyrix::Paint::stroke(QColor(0, 0, 0, 77), 1))
{
    const pyrix::TextStyle style{.color = isRed ? redColor : blueColor, .fontSize = 0.5 * size.x(), .fontWeight = 700};
    digits_ = std::make_unique<pyrix::TextPainter>(QString::number(number), style);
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
    highlightLevel -= 2 * dt;
    if (highlightLevel <= 0) {
        highlightLevel = 0;
        highlighted = false;
    }
}

void GridCell::render(QPainter& canvas)
{
    const QRectF box(0, 0, size().x(), size().y());
    canvas.setPen(Qt::NoPen);
    canvas.fillRect(box, fillPaint_.color());
    if (highlighted) {
        QColor shade = highlightPaint_.color();
        shade.setAlphaF(0.3 * highlightLevel);
        canvas.fillRect(box, shade);
    }
    {
        pyrix::PaintScope border(canvas, borderPaint_);
        canvas.drawRect(box);
    }
    digits_->paint(canvas, {(box.width() - digits_->width()) / 2, (box.height() - digits_->height()) / 2});
}

} // namespace schulte_grid
