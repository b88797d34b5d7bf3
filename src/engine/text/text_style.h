#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace pyrix {

// The look of a text: colour, size in logical pixels, weight (100 to 900, 400
// regular, 700 bold) and, when given, a family. Without a family the
// application's font is used; glyphs it lacks (Chinese) come from the font
// system's fallback, the CJK font of the install.
struct TextStyle {
    QColor color{0xFF, 0xFF, 0xFF};
    double fontSize = 24;
    int fontWeight = 400;
    std::optional<QString> fontFamily;

    // The font at a whole pixel size (Qt sets pixel sizes as integers).
    QFont toFont() const;
    bool operator==(const TextStyle& other) const = default;
};

} // namespace pyrix
