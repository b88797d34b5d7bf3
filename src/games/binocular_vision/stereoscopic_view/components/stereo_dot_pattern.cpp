#include "games/binocular_vision/stereoscopic_view/components/stereo_dot_pattern.h"

#include "games/kit/dot_scale.h"

#include <QPainter>
#include <cmath>

namespace stereoscopic_view {
namespace {

// Some of the dots, moved sideways, into a coverage of the picture's size.
void stampDots(QImage& coverage, std::vector<QPointF>& centres, const DotRasterizer& rasterizer,
               const random_dot::Dots& dots, QSize size, bool background, double backgroundShift, double shapeShift)
{
    if (coverage.size() != size || coverage.format() != QImage::Format_Alpha8)
        coverage = QImage(size, QImage::Format_Alpha8);
    coverage.fill(0);
    const double cx = size.width() / 2.0;
    const double cy = size.height() / 2.0;
    centres.clear();
    centres.reserve(dots.background.size() + dots.shape.size());
    if (background) {
        for (const QPointF& dot : dots.background)
            centres.emplace_back(dot.x() + backgroundShift + cx, dot.y() + cy);
    }
    for (const QPointF& dot : dots.shape)
        centres.emplace_back(dot.x() + shapeShift + cx, dot.y() + cy);
    // Dots of one opaque colour over each other cover what their union would.
    rasterizer.stamp(coverage, centres);
}

std::shared_ptr<const DotRasterizer> rasterizerOf(std::shared_ptr<const DotRasterizer> kept, double radius)
{
    return kept && kept->radius() == radius ? std::move(kept) : std::make_shared<const DotRasterizer>(radius);
}

} // namespace

StereoDotPattern::StereoDotPattern(const random_dot::PatternParameters& parameters, const pyrix::Vec2& position,
                                   const pyrix::Vec2& size, quint32 seed)
    : RecordedDotPattern(parameters, position, size, random_dot::WithoutShape::backgroundDots), seeds_(seed)
{
    setSeedSource([this] { return quint32(seeds_()); });
}

StereoDotPattern::~StereoDotPattern() = default;

StereoDotPattern::Job StereoDotPattern::recordingJob(random_dot::DotsOrder order, StereoDotRecording spare)
{
    spare.rasterizer = shown().rasterizer;
    spare.plainRasterizer = shown().plainRasterizer;
    const QSize size(static_cast<int>(std::ceil(this->size().x())), static_cast<int>(std::ceil(this->size().y())));
    return [order = std::move(order), picture = picture(),
            radius = random_dot::dotRadius(random_dot::effectiveScreenHeight()), size,
            spare = std::move(spare)]() mutable {
        return record(std::move(order), picture, radius, size, std::move(spare));
    };
}

StereoDotRecording StereoDotPattern::record(random_dot::DotsOrder order, const DotPicture& picture, double radius,
                                            QSize size, StereoDotRecording spare)
{
    StereoDotRecording recording = std::move(spare);
    recording.generation = order.generation;
    recording.dots = order.take();
    if (size.isEmpty()) {
        recording.image = QImage();
        return recording;
    }
    // A picture shown nowhere else any more is drawn over in place.
    if (recording.image.size() != size)
        recording.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    std::vector<QPointF>& centres = recording.centres;
    const random_dot::Dots& all = *recording.dots;
    if (picture.kind == DotPicture::Kind::plainShape) {
        recording.plainRasterizer = rasterizerOf(std::move(recording.plainRasterizer), picture.radiusFactor * radius);
        stampDots(recording.leftCoverage, centres, *recording.plainRasterizer, all, size, false, 0, 0);
        DotRasterizer::paint(recording.image, recording.leftCoverage, picture.plainColor.rgba());
    } else {
        recording.rasterizer = rasterizerOf(std::move(recording.rasterizer), radius);
        const DotCopy& left = picture.left;
        const DotCopy& right = picture.right;
        stampDots(recording.leftCoverage, centres, *recording.rasterizer, all, size, true, left.backgroundShift,
                  left.shapeShift);
        stampDots(recording.rightCoverage, centres, *recording.rasterizer, all, size, true, right.backgroundShift,
                  right.shapeShift);
        DotRasterizer::paintMultiplied(recording.image, recording.leftCoverage, left.color.rgba(), 0,
                                       recording.rightCoverage, right.color.rgba(), 0);
    }
    if (picture.overlay)
        picture.overlay(recording.image);
    return recording;
}

void StereoDotPattern::render(QPainter& canvas)
{
    takeForFrame();
    if (image().isNull())
        return;
    canvas.drawImage(QPointF(-size().x() / 2, -size().y() / 2), image());
}

} // namespace stereoscopic_view
