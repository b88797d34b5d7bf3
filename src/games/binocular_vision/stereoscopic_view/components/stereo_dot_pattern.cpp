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
    : PositionComponent(Options{.position = position, .size = size}), parameters_(parameters), seeds_(seed)
{
    dots_.setSeedSource([this] { return quint32(seeds_()); });
}

StereoDotPattern::~StereoDotPattern() = default;

bool StereoDotPattern::isInsideShape(double x, double y) const
{
    const random_dot::InsideTest inside = shapeTest();
    return inside && inside(x, y);
}

void StereoDotPattern::generateAllDots()
{
    random_dot::InsideTest inside = shapeTest();
    const bool hasShape = bool(inside);
    dots_.renew(random_dot::DotSpread{.width = size().x(),
                                      .height = size().y(),
                                      .parameters = parameters_,
                                      .density = random_dot::dotDensity(random_dot::effectiveScreenHeight()),
                                      .inside = std::move(inside),
                                      .background = true,
                                      .shape = hasShape});
    requestRecording();
}

void StereoDotPattern::markStale() { requestRecording(); }

void StereoDotPattern::requestRecording()
{
    requested_ = true;
    Recording spare = std::exchange(spare_, Recording());
    spare.rasterizer = shown_.rasterizer;
    spare.plainRasterizer = shown_.plainRasterizer;
    const QSize size(static_cast<int>(std::ceil(this->size().x())), static_cast<int>(std::ceil(this->size().y())));
    recording_.request([spread = dots_.spread(), generation = dots_.generation(), known = dots_.known(),
                        picture = picture(), radius = random_dot::dotRadius(random_dot::effectiveScreenHeight()),
                        size, spare = std::move(spare)]() mutable {
        return record(spread, generation, std::move(known), picture, radius, size, std::move(spare));
    });
}

StereoDotPattern::Recording StereoDotPattern::record(const random_dot::DotSpread& spread, quint64 generation,
                                                     std::shared_ptr<const random_dot::Dots> dots,
                                                     const DotPicture& picture, double radius, QSize size,
                                                     Recording spare)
{
    Recording recording = std::move(spare);
    recording.generation = generation;
    recording.dots = random_dot::dotsOf(spread, std::move(dots), std::move(recording.dots));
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

void StereoDotPattern::show(Recording recording)
{
    dots_.learn(recording.generation, recording.dots);
    spare_ = std::exchange(shown_, std::move(recording));
    ++recordingCount_;
}

void StereoDotPattern::ensurePicture()
{
    if (!requested_)
        requestRecording();
    if (std::optional<Recording> recording = recording_.takeNow())
        show(std::move(*recording));
}

const random_dot::Dots& StereoDotPattern::latestDots() const
{
    if (const Recording* latest = recording_.latest())
        dots_.learn(latest->generation, latest->dots);
    return dots_.dots();
}

const std::vector<QPointF>& StereoDotPattern::backgroundDots() const { return latestDots().background; }

const std::vector<QPointF>& StereoDotPattern::shapeDots() const { return latestDots().shape; }

void StereoDotPattern::render(QPainter& canvas)
{
    if (!requested_)
        requestRecording();
    if (std::optional<Recording> recording = recording_.takeForFrame())
        show(std::move(*recording));
    if (shown_.image.isNull())
        return;
    canvas.drawImage(QPointF(-size().x() / 2, -size().y() / 2), shown_.image);
}

void StereoDotPattern::onRemove()
{
    recording_.cancel();
    shown_ = Recording();
    spare_ = Recording();
    requested_ = false;
}

} // namespace stereoscopic_view
