#pragma once

#include "engine/rendering/paint.h"

#include <QColor>

namespace pyrix {

// A named colour of a palette; each call of paint() hands out a fresh fill paint of it.
class PaletteEntry {
public:
    constexpr explicit PaletteEntry(QRgb argb) : argb_(argb) {}

    QColor color() const { return QColor::fromRgba(argb_); }
    Paint paint() const { return Paint(color()); }

    static const PaletteEntry white;

private:
    QRgb argb_;
};

inline constexpr PaletteEntry PaletteEntry::white{0xFFFFFFFF};

} // namespace pyrix
