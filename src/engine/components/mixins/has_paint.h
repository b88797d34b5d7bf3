#pragma once

#include "engine/rendering/palette_entry.h"
#include "engine/rendering/paint.h"

namespace pyrix {

// Gives a drawn component its paint: opaque white until one is given.
class HasPaint {
public:
    virtual ~HasPaint() = default;

    Paint& paint() { return paint_; }
    const Paint& paint() const { return paint_; }
    void setPaint(const Paint& paint) { paint_ = paint; }

private:
    Paint paint_ = PaletteEntry::white.paint();
};

} // namespace pyrix
