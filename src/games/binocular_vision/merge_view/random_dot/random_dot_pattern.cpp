#include "games/binocular_vision/merge_view/random_dot/random_dot_pattern.h"

#include "games/kit/dot_scale.h"

#include "engine/game/pyrix_game.h"

#include <QPainter>
#include <cmath>

namespace random_dot {
namespace {

// One picture's dots into its coverage: the background where it is, the shape moved by `shapeOffset`.
void stampCopy(QImage& coverage, std::vector<QPointF>& centres, const DotRasterizer& rasterizer, const Dots& dots,
               int width, int height, double shapeOffset)
{
    if (coverage.width() != width || coverage.height() != height || coverage.format() != QImage::Format_Alpha8)
        coverage = QImage(width, height, QImage::Format_Alpha8);
    coverage.fill(0);
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    centres.clear();
    centres.reserve(dots.background.size() + dots.shape.size());
    for (const QPointF& dot : dots.background)
        centres.emplace_back(dot.x() + cx, dot.y() + cy);
    for (const QPointF& dot : dots.shape)
        centres.emplace_back(dot.x() + shapeOffset + cx, dot.y() + cy);
    rasterizer.stamp(coverage, centres);
}

} // namespace

RandomDotPattern::RandomDotPattern(const PatternParameters& parameters, GlassesType glassesType,
                                   const pyrix::Vec2& position, const pyrix::Vec2& size, double separation,
                                   std::optional<quint32> seed)
    : PositionComponent(Options{.position = position, .size = size}),
      glassesType(glassesType),
      parameters_(parameters),
      separation_(separation),
      random_(seed ? *seed : QRandomGenerator::global()->generate())
{
    dots_.setSeedSource([this] { return random_.generate(); });
}

RandomDotPattern::~RandomDotPattern() = default;

bool RandomDotPattern::isInsideShape(double x, double y) const
{
    const InsideTest inside = shapeTest();
    return inside && inside(x, y);
}

void RandomDotPattern::generateAllDots()
{
    InsideTest inside = shapeTest();
    const bool canTell = bool(inside);
    dots_.renew(DotSpread{.width = size().x(),
                          .height = size().y(),
                          .parameters = parameters_,
                          .density = dotDensity(effectiveScreenHeight()),
                          .inside = std::move(inside),
                          .background = canTell,
                          .shape = canTell});
    requestRecording();
}

void RandomDotPattern::reset() { generateAllDots(); }

void RandomDotPattern::markStale() { requestRecording(); }

void RandomDotPattern::clearImage()
{
    recording_.cancel();
    shown_ = Recording();
    spare_ = Recording();
    requestedLook_.reset();
    drawnSeparation_.reset();
}

bool RandomDotPattern::isOnFullRedAndBlue() const
{
    const pyrix::ComponentTreeRoot* root = findRootGame();
    const auto* game = root ? dynamic_cast<const pyrix::PyrixGame*>(root) : nullptr;
    if (!game || parent() != game)
        return false;
    const QColor background = game->backgroundColor();
    return background.alpha() == 255 && background.red() == 255 && background.blue() == 255;
}

RandomDotPattern::Look RandomDotPattern::currentLook() const
{
    return Look{.radius = dotRadius(effectiveScreenHeight()),
                .left = glassesType.leftColor().rgba(),
                .right = glassesType.rightColor().rgba(),
                .width = static_cast<int>(std::ceil(size().x())),
                .height = static_cast<int>(std::ceil(size().y()))};
}

int RandomDotPattern::stepAt(double dx, double separation) const
{
    const double w = size().x();
    return qRound(dx - w / 2 + separation / 2) - qRound(dx - w / 2 - separation / 2);
}

void RandomDotPattern::requestRecording()
{
    const Look look = currentLook();
    requestedLook_ = look;
    // The picture the magenta frames blit is made with the rest, for the
    // step the next frame most likely has; another step makes it again there.
    const int step = stepAt(lastDx_.value_or(position().x()), separation_);
    std::shared_ptr<const DotRasterizer> rasterizer = shown_.rasterizer;
    recording_.request([spread = dots_.spread(), generation = dots_.generation(), known = dots_.known(), look, step,
                        rasterizer = std::move(rasterizer), spare = std::exchange(spare_, Recording())]() mutable {
        return record(spread, generation, std::move(known), look, step, std::move(rasterizer), std::move(spare));
    });
}

RandomDotPattern::Recording RandomDotPattern::record(const DotSpread& spread, quint64 generation,
                                                     std::shared_ptr<const Dots> dots, const Look& look,
                                                     std::optional<int> combinedStep,
                                                     std::shared_ptr<const DotRasterizer> rasterizer, Recording spare)
{
    Recording recording = std::move(spare);
    recording.generation = generation;
    recording.dots = dotsOf(spread, std::move(dots), std::move(recording.dots));
    recording.look = look;
    recording.combinedStep.reset();
    recording.left = QImage();
    recording.right = QImage();
    if (look.width <= 0 || look.height <= 0) {
        recording.leftCoverage = QImage();
        recording.rightCoverage = QImage();
        recording.combined = QImage();
        return recording;
    }
    if (!rasterizer || rasterizer->radius() != look.radius)
        rasterizer = std::make_shared<const DotRasterizer>(look.radius);
    recording.rasterizer = rasterizer;
    stampCopy(recording.leftCoverage, recording.centres, *rasterizer, *recording.dots, look.width, look.height,
              -kShapeOffset);
    stampCopy(recording.rightCoverage, recording.centres, *rasterizer, *recording.dots, look.width, look.height,
              +kShapeOffset);
    if (combinedStep) {
        const int step = *combinedStep;
        const int leftX = std::max(0, -step);
        const QSize size(std::max(leftX, leftX + step) + look.width, look.height);
        if (recording.combined.size() != size)
            recording.combined = QImage(size, QImage::Format_ARGB32_Premultiplied);
        DotRasterizer::paintMultiplied(recording.combined, recording.leftCoverage, look.left, leftX,
                                       recording.rightCoverage, look.right, leftX + step);
        recording.combinedStep = step;
    }
    return recording;
}

void RandomDotPattern::show(Recording recording)
{
    dots_.learn(recording.generation, recording.dots);
    // The pictures shown so far are drawn over by the next recording.
    spare_ = std::exchange(shown_, std::move(recording));
    ++recordingCount_;
}

void RandomDotPattern::ensurePictures()
{
    if (!requestedLook_ || *requestedLook_ != currentLook())
        requestRecording();
    if (std::optional<Recording> recording = recording_.takeNow())
        show(std::move(*recording));
}

const Dots& RandomDotPattern::latestDots() const
{
    if (const Recording* latest = recording_.latest())
        dots_.learn(latest->generation, latest->dots);
    return dots_.dots();
}

const std::vector<QPointF>& RandomDotPattern::backgroundDots() const { return latestDots().background; }

const std::vector<QPointF>& RandomDotPattern::shapeDots() const { return latestDots().shape; }

const QImage& RandomDotPattern::leftImage() const
{
    if (shown_.left.isNull() && !shown_.leftCoverage.isNull())
        DotRasterizer::paint(shown_.left, shown_.leftCoverage, shown_.look.left);
    return shown_.left;
}

const QImage& RandomDotPattern::rightImage() const
{
    if (shown_.right.isNull() && !shown_.rightCoverage.isNull())
        DotRasterizer::paint(shown_.right, shown_.rightCoverage, shown_.look.right);
    return shown_.right;
}

void RandomDotPattern::render(QPainter& canvas)
{
    const QTransform& transform = canvas.transform();
    lastDx_ = transform.dx();
    if (!requestedLook_ || *requestedLook_ != currentLook())
        requestRecording();
    if (std::optional<Recording> recording = recording_.takeForFrame())
        show(std::move(*recording));
    if (shown_.leftCoverage.isNull() || shown_.rightCoverage.isNull())
        return;
    // While new pictures are on their way, the frames show the old ones as
    // they were: an answer that brings new dots and a new separation shows
    // both in one frame.
    if (!recording_.isPending() || !drawnSeparation_)
        drawnSeparation_ = separation_;
    const double w = size().x();
    const double h = size().y();
    const double s = *drawnSeparation_;
    const QPainter::CompositionMode previous = canvas.compositionMode();
    const QPointF leftAt(-w / 2 - s / 2, -h / 2);
    const QPointF rightAt(-w / 2 + s / 2, -h / 2);
    // On the games' magenta (full in red and blue) the two pictures multiplied
    // over it come out the same as one picture of both, multiplied together
    // once, drawn over it: pure red or blue dots only darken channels that the
    // background has full. That picture is made with the recording and
    // blitted, since a multiply costs five times a plain blit on the raster
    // engine and hands its scanlines to Qt's thread pool on every frame.
    if (previous == QPainter::CompositionMode_SourceOver && isOnFullRedAndBlue() &&
        transform.type() <= QTransform::TxTranslate) {
        // The raster engine rounds an untransformed picture to whole pixels;
        // the combined picture keeps the same whole-pixel step between the two.
        const int step = stepAt(transform.dx(), s);
        ensureCombined(step);
        const int leftInCombined = std::max(0, -step);
        canvas.drawImage(QPointF(leftAt.x() - leftInCombined, leftAt.y()), shown_.combined);
        return;
    }
    canvas.setCompositionMode(QPainter::CompositionMode_Multiply);
    canvas.drawImage(leftAt, leftImage());
    canvas.drawImage(rightAt, rightImage());
    canvas.setCompositionMode(previous);
}

void RandomDotPattern::ensureCombined(int step)
{
    if (shown_.combinedStep == step && !shown_.combined.isNull())
        return;
    // A separation that moved the step since the recording: made here, from the dots' coverages.
    const int leftX = std::max(0, -step);
    const QSize size(std::max(leftX, leftX + step) + shown_.leftCoverage.width(), shown_.leftCoverage.height());
    if (shown_.combined.size() != size)
        shown_.combined = QImage(size, QImage::Format_ARGB32_Premultiplied);
    DotRasterizer::paintMultiplied(shown_.combined, shown_.leftCoverage, shown_.look.left, leftX,
                                   shown_.rightCoverage, shown_.look.right, leftX + step);
    shown_.combinedStep = step;
}

} // namespace random_dot
