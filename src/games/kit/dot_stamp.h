#pragma once

#include "games/kit/dot_generation.h"
#include "games/kit/dot_rasterizer.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <memory>
#include <vector>

// One picture of a random-dot pattern's dots, as every family's recording
// stamps it: the dots are relative to the picture's centre, and each eye's
// copy moves them sideways by its own shifts.
namespace random_dot {

struct DotShifts {
    bool background = true; // false: the shape's dots alone
    double backgroundShift = 0;
    double shapeShift = 0;
};

// The dots into `coverage`, made an empty 8-bit picture of `size` first.
// `centres` is the recording's own list, kept so that the next one reuses it.
void stampDots(QImage& coverage, std::vector<QPointF>& centres, const DotRasterizer& rasterizer, const Dots& dots,
               QSize size, DotShifts shifts);

// The rasterizer kept from the last recording when it draws dots of `radius`, else a new one.
std::shared_ptr<const DotRasterizer> rasterizerFor(std::shared_ptr<const DotRasterizer> kept, double radius);

} // namespace random_dot
