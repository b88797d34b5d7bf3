#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Shared steps of the families that turn a drawing or an emoji into a
// silhouette: games see these pictures only through a colour filter, so each
// must be a hard-edged figure on an exactly transparent background.

// Any alpha at or above half becomes opaque white, the rest exactly clear.
QImage hardened(const QImage& source);
// The smallest rectangle holding every pixel that is not fully clear.
QRect coveredBox(const QImage& image);
// The covered part of `image` scaled, its aspect kept, as large as `room`
// allows, placed in `room` by `alignment` on a clear canvas of `canvas`
// pixels, then hardened. Null when nothing is covered.
QImage fittedFigure(const QImage& image, QSize canvas, QRect room, Qt::Alignment alignment = Qt::AlignCenter);
// The emoji drawn at `pixelSize` on a clear canvas twice that size, in the
// colour emoji font; null when the font is not installed (reported).
QImage emojiDrawing(const QString& text, int pixelSize);
