#include "games/binocular_vision/stereoscopic_view/components/stereo_dot_pattern.h"

#include "games/kit/dot_scale.h"

#include <QPainter>

namespace stereoscopic_view {

StereoDotPattern::StereoDotPattern(const random_dot::PatternParameters& parameters, const pyrix::Vec2& position,
                                   const pyrix::Vec2& size, quint32 seed)
    : RecordedPicture(position, size), parameters_(parameters), seeds_(seed)
{
}

void StereoDotPattern::generateBackgroundDots()
{
    random_dot::generateBackgroundDots(backgroundDots_, size().x(), size().y(), parameters_,
                                       [this](double x, double y) { return hasShape() && isInsideShape(x, y); },
                                       quint32(seeds_()));
}

void StereoDotPattern::generateShapeDots()
{
    if (!hasShape())
        return;
    random_dot::generateShapeDots(shapeDots_, size().x(), size().y(), parameters_,
                                  [this](double x, double y) { return isInsideShape(x, y); }, quint32(seeds_()));
}

void StereoDotPattern::generateAllDots()
{
    generateBackgroundDots();
    generateShapeDots();
}

void StereoDotPattern::stamp(QImage& image, std::optional<DotRasterizer>& rasterizer, double radius,
                             const QColor& color, double backgroundShift, double shapeShift, bool background)
{
    if (!rasterizer || rasterizer->radius() != radius || rasterizer->color() != color)
        rasterizer.emplace(radius, color);
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    scratch_.clear();
    if (background) {
        for (const QPointF& dot : backgroundDots_)
            scratch_.emplace_back(dot.x() + backgroundShift + cx, dot.y() + cy);
    }
    for (const QPointF& dot : shapeDots_)
        scratch_.emplace_back(dot.x() + shapeShift + cx, dot.y() + cy);
    // Dots of one opaque colour stamped over each other give what filling
    // their union would.
    rasterizer->stamp(image, scratch_);
}

void StereoDotPattern::recordCopies(QImage& image, const DotCopy& left, const DotCopy& right)
{
    const double radius = random_dot::dotRadius(random_dot::effectiveScreenHeight());
    stamp(image, leftRasterizer_, radius, left.color, left.backgroundShift, left.shapeShift, true);
    if (rightCopy_.size() != image.size())
        rightCopy_ = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
    rightCopy_.fill(Qt::transparent);
    stamp(rightCopy_, rightRasterizer_, radius, right.color, right.backgroundShift, right.shapeShift, true);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(0, 0, rightCopy_);
}

void StereoDotPattern::recordPlainShape(QImage& image, const QColor& color, double radiusFactor)
{
    const double radius = radiusFactor * random_dot::dotRadius(random_dot::effectiveScreenHeight());
    stamp(image, leftRasterizer_, radius, color, 0, 0, false);
}

} // namespace stereoscopic_view
