#pragma once

#include <QImage>
#include <QString>

// A glyph of the colour emoji font drawn at `pixelSize`, centred on an exactly
// transparent square of `canvasSide`. Null (with a message naming `name`) when
// the font is missing or the glyph drew nothing, so that the build fails
// rather than ship an empty picture.
QImage emojiGlyph(const QString& name, const QString& text, int pixelSize, int canvasSide);

// The smallest rectangle holding every pixel of `image` with alpha above zero.
QRect coveredBox(const QImage& image);
