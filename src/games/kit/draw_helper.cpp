/*
 * Draws a fixed grid of small black dots centred in an area, and leaves the painter's state as it
 * was.
 */
#include "games/kit/draw_helper.h"

#include <QPainter>
#include <cmath>

void DrawHelper::drawBackgroundDots(QPainter& canvas, const pyrix::Vec2& size)
{
    constexpr double spacing = 50;
    constexpr double radius = 2;
    const double w = size.x();
    const double h = size.y();
    // Example: a width of 420 gives 9 columns spanning 400, so left is 10 and the grid is centred.
    // Sizes of zero or less give no columns, and nothing is drawn.
    const int columns = static_cast<int>(std::ceil(w / spacing));
    const int rows = static_cast<int>(std::ceil(h / spacing));
    if (columns <= 0 || rows <= 0)
        return;
    const double left = (w - (columns - 1) * spacing) / 2;
    const double top = (h - (rows - 1) * spacing) / 2;
    // save and restore keep the caller's pen, brush and render hints.
    canvas.save();
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(Qt::black);
    canvas.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            canvas.drawEllipse(QPointF(j * spacing + left, i * spacing + top), radius, radius);
    canvas.restore();
}
