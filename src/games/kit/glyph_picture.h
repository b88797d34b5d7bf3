#pragma once

#include "engine/text/text_style.h"

#include <QImage>
#include <QSizeF>
#include <QString>

// The family of the digits and capitals that games draw on their canvas: a
// plain bold sans, in which look-alikes (O and Q, 5 and S, 8 and B) really
// look alike.
QString plainSansFamily();

// `text` drawn once into a transparent picture of `box` at `pixelRatio`,
// centred by its laid-out width and height (advance, ascent plus descent), not
// by the ink of its glyphs: every character of a block sits on one baseline.
// Large glyphs drawn afresh every frame cost a game milliseconds; the picture
// is blitted instead.
QImage centredTextPicture(const QString& text, const pyrix::TextStyle& style, const QSizeF& box,
                          qreal pixelRatio = 1.0);
