/*
 * Records random-dot stereograms away from the frame and blits the latest one each render.
 * recordingJob copies what it needs (the picture description, dot radius and pixel size) into a
 * job. The job calls the static record, which stamps the dots into coverage images and colours
 * them into one picture. The spare recording's buffers and the shown recording's rasterizers are
 * passed into each new recording.
 */
#include "games/binocular_vision/stereoscopic_view/components/stereo_dot_pattern.h"

#include "games/kit/dot_scale.h"
#include "games/kit/dot_stamp.h"

#include <QPainter>
#include <cmath>

namespace stereoscopic_view {

StereoDotPattern::StereoDotPattern(const random_dot::PatternParameters& parameters, const pyrix::Vec2& position,
                                   const pyrix::Vec2& size, quint32 seed)
    : RecordedDotPattern(parameters, position, size, random_dot::WithoutShape::backgroundDots), seeds_(seed)
{
    // Each call draws the next value from the mt19937 seeded with `seed`, so a given seed always
    // yields the same sequence of dot seeds.
    setSeedSource([this] { return quint32(seeds_()); });
}

StereoDotPattern::~StereoDotPattern() = default;

StereoDotPattern::Job StereoDotPattern::recordingJob(random_dot::DotsOrder order, StereoDotRecording spare)
{
    // The rasterizers of the picture on screen are carried into the spare, so record hands them to
    // rasterizerFor together with the current radius.
    spare.rasterizer = shown().rasterizer;
    spare.plainRasterizer = shown().plainRasterizer;
    // Rounded up so the pixel grid covers the whole component. For example, a width of 200.4 gives
    // 201 pixels.
    const QSize size(static_cast<int>(std::ceil(this->size().x())), static_cast<int>(std::ceil(this->size().y())));
    // Everything is captured by value, and the radius is read from the screen height now. The job
    // therefore never reads the pattern while it runs.
    return [order = std::move(order), picture = picture(),
            radius = random_dot::dotRadius(random_dot::effectiveScreenHeight()), size,
            spare = std::move(spare)]() mutable {
        return record(std::move(order), picture, radius, size, std::move(spare));
    };
}

StereoDotRecording StereoDotPattern::record(random_dot::DotsOrder order, const DotPicture& picture, double radius,
                                            QSize size, StereoDotRecording spare)
{
    StereoDotRecording recording = random_dot::startRecording(std::move(spare), order);
    // With an empty size the recording keeps its dots but has a null picture.
    if (size.isEmpty()) {
        recording.image = QImage();
        return recording;
    }
    // A picture shown nowhere else any more is drawn over in place.
    if (recording.image.size() != size)
        recording.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    std::vector<QPointF>& centres = recording.centres;
    const random_dot::Dots& all = *recording.dots;
    // The plain shape stamps only the shape dots, at radiusFactor times the radius, and paints
    // them in one colour.
    if (picture.kind == DotPicture::Kind::plainShape) {
        recording.plainRasterizer =
            random_dot::rasterizerFor(std::move(recording.plainRasterizer), picture.radiusFactor * radius);
        random_dot::stampDots(recording.leftCoverage, centres, *recording.plainRasterizer, all, size,
                              {.background = false});
        DotRasterizer::paint(recording.image, recording.leftCoverage, picture.plainColor.rgba());
    } else {
        recording.rasterizer = random_dot::rasterizerFor(std::move(recording.rasterizer), radius);
        const DotCopy& left = picture.left;
        const DotCopy& right = picture.right;
        // Each eye's coverage gets its own background and shape shifts, so the two copies differ
        // only by disparity.
        random_dot::stampDots(recording.leftCoverage, centres, *recording.rasterizer, all, size,
                              {.backgroundShift = left.backgroundShift, .shapeShift = left.shapeShift});
        random_dot::stampDots(recording.rightCoverage, centres, *recording.rasterizer, all, size,
                              {.backgroundShift = right.backgroundShift, .shapeShift = right.shapeShift});
        // The two coverages are combined multiplicatively in their lens colours.
        DotRasterizer::paintMultiplied(recording.image, recording.leftCoverage, left.color.rgba(), 0,
                                       recording.rightCoverage, right.color.rgba(), 0);
    }
    // The overlay is applied last, so it lies over the dots.
    if (picture.overlay)
        picture.overlay(recording.image);
    return recording;
}

void StereoDotPattern::render(QPainter& canvas)
{
    // takeForFrame runs before image() is read, because image() returns shown().image.
    takeForFrame();
    if (image().isNull())
        return;
    canvas.drawImage(QPointF(-size().x() / 2, -size().y() / 2), image());
}

} // namespace stereoscopic_view
