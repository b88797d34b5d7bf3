#pragma once

#include <QPainter>
#include <QRegion>

// Runs `paint` once for each rectangle of `region`, with the painter clipped to
// it. Qt's raster engine blits a picture straight only under a rectangular clip;
// under a clip of several rectangles it blends span by span and shares large
// blends out to its thread pool, which costs far more than the blit.
template <typename Paint>
void paintRectByRect(QPainter& painter, const QRegion& region, Paint paint)
{
    for (const QRect& rect : region) {
        painter.setClipRect(rect);
        paint(rect);
    }
    painter.setClipping(false);
}
