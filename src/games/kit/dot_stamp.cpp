/*
 * Turns a pattern's dots, which are relative to the picture's centre, into pixel centres for one
 * eye and stamps them into a cleared 8-bit coverage picture. rasterizerFor lets a recording keep
 * one DotRasterizer while the radius stays the same.
 */
#include "games/kit/dot_stamp.h"

namespace random_dot {

void stampDots(QImage& coverage, std::vector<QPointF>& centres, const DotRasterizer& rasterizer, const Dots& dots,
               QSize size, DotShifts shifts)
{
    // The picture is reallocated only when its size or format differs; otherwise the buffer is
    // reused and only cleared.
    if (coverage.size() != size || coverage.format() != QImage::Format_Alpha8)
        coverage = QImage(size, QImage::Format_Alpha8);
    coverage.fill(0);
    const double cx = size.width() / 2.0;
    const double cy = size.height() / 2.0;
    centres.clear();
    centres.reserve(dots.background.size() + dots.shape.size());
    // Only x moves, by the background's or the shape's own shift. Example: in 800×600 a background
    // dot (−10, 5) with shift 3 lands at (393, 305).
    if (shifts.background) {
        for (const QPointF& dot : dots.background)
            centres.emplace_back(dot.x() + shifts.backgroundShift + cx, dot.y() + cy);
    }
    for (const QPointF& dot : dots.shape)
        centres.emplace_back(dot.x() + shifts.shapeShift + cx, dot.y() + cy);
    // Dots of one opaque colour over each other cover what their union would.
    rasterizer.stamp(coverage, centres);
}

std::shared_ptr<const DotRasterizer> rasterizerFor(std::shared_ptr<const DotRasterizer> kept, double radius)
{
    // The radii are compared exactly, so any change in radius builds a new rasterizer and its
    // sprites.
    return kept && kept->radius() == radius ? std::move(kept) : std::make_shared<const DotRasterizer>(radius);
}

} // namespace random_dot
