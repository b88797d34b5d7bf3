/*
 * Turns a style into a QFont. The size is rounded to at least one pixel (0.3 becomes 1), and the
 * weight is clamped to 1 to 1000.
 */
#include "engine/text/text_style.h"

#include <QtMath>
#include <algorithm>

namespace pyrix {

QFont TextStyle::toFont() const
{
    QFont font;
    if (fontFamily) {
        font.setFamilies({*fontFamily});
    }
    font.setPixelSize(std::max(1, qRound(fontSize)));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(fontWeight, 1, 1000)));
    return font;
}

} // namespace pyrix
