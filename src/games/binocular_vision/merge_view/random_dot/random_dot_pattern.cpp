#include "games/binocular_vision/merge_view/random_dot/random_dot_pattern.h"

#include "engine/game/pyrix_game.h"
#include "games/kit/dot_stamp.h"

#include <QPainter>
#include <cmath>

namespace random_dot {
namespace {

// Both pictures multiplied together, `step` whole pixels apart, from the dots' coverages.
void paintCombined(RandomDotRecording& pictures, int step)
{
    const int leftX = std::max(0, -step);
    const QSize size(std::max(leftX, leftX + step) + pictures.leftCoverage.width(), pictures.leftCoverage.height());
    if (pictures.combined.size() != size)
        pictures.combined = QImage(size, QImage::Format_ARGB32_Premultiplied);
    DotRasterizer::paintMultiplied(pictures.combined, pictures.leftCoverage, pictures.look.left, leftX,
                                   pictures.rightCoverage, pictures.look.right, leftX + step);
    pictures.combinedStep = step;
}

} // namespace

RandomDotPattern::RandomDotPattern(const PatternParameters& parameters, GlassesType glassesType,
                                   const pyrix::Vec2& position, const pyrix::Vec2& size, double separation,
                                   std::optional<quint32> seed)
    : RecordedDotPattern(parameters, position, size, WithoutShape::noDots),
      glassesType(glassesType),
      separation_(separation),
      random_(seed ? *seed : QRandomGenerator::global()->generate())
{
    setSeedSource([this] { return random_.generate(); });
}

RandomDotPattern::~RandomDotPattern() = default;

void RandomDotPattern::clearImage()
{
    clearRecordings();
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

bool RandomDotPattern::picturesOutdated() const { return requestedLook_ != currentLook(); }

RandomDotPattern::Job RandomDotPattern::recordingJob(DotsOrder order, RandomDotRecording spare)
{
    const Look look = currentLook();
    requestedLook_ = look;
    // The picture the magenta frames blit is made with the rest, for the
    // step the next frame most likely has; another step makes it again there.
    const int step = stepAt(lastDx_.value_or(position().x()), separation_);
    return [order = std::move(order), look, step, rasterizer = shown().rasterizer,
            spare = std::move(spare)]() mutable {
        return record(std::move(order), look, step, std::move(rasterizer), std::move(spare));
    };
}

RandomDotRecording RandomDotPattern::record(DotsOrder order, const Look& look, std::optional<int> combinedStep,
                                            std::shared_ptr<const DotRasterizer> rasterizer,
                                            RandomDotRecording spare)
{
    RandomDotRecording recording = startRecording(std::move(spare), order);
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
    recording.rasterizer = rasterizerFor(std::move(rasterizer), look.radius);
    const QSize size(look.width, look.height);
    stampDots(recording.leftCoverage, recording.centres, *recording.rasterizer, *recording.dots, size,
              {.shapeShift = -kShapeOffset});
    stampDots(recording.rightCoverage, recording.centres, *recording.rasterizer, *recording.dots, size,
              {.shapeShift = +kShapeOffset});
    if (combinedStep)
        paintCombined(recording, *combinedStep);
    return recording;
}

const QImage& RandomDotPattern::leftImage() const
{
    const RandomDotRecording& pictures = shown();
    if (pictures.left.isNull() && !pictures.leftCoverage.isNull())
        DotRasterizer::paint(pictures.left, pictures.leftCoverage, pictures.look.left);
    return pictures.left;
}

const QImage& RandomDotPattern::rightImage() const
{
    const RandomDotRecording& pictures = shown();
    if (pictures.right.isNull() && !pictures.rightCoverage.isNull())
        DotRasterizer::paint(pictures.right, pictures.rightCoverage, pictures.look.right);
    return pictures.right;
}

void RandomDotPattern::render(QPainter& canvas)
{
    const QTransform& transform = canvas.transform();
    lastDx_ = transform.dx();
    takeForFrame();
    if (shown().leftCoverage.isNull() || shown().rightCoverage.isNull())
        return;
    // While new pictures are on their way, the frames show the old ones as
    // they were: an answer that brings new dots and a new separation shows
    // both in one frame.
    if (!needsRedraw() || !drawnSeparation_)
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
        canvas.drawImage(QPointF(leftAt.x() - leftInCombined, leftAt.y()), shown().combined);
        return;
    }
    canvas.setCompositionMode(QPainter::CompositionMode_Multiply);
    canvas.drawImage(leftAt, leftImage());
    canvas.drawImage(rightAt, rightImage());
    canvas.setCompositionMode(previous);
}

void RandomDotPattern::ensureCombined(int step)
{
    RandomDotRecording& pictures = shown();
    if (pictures.combinedStep == step && !pictures.combined.isNull())
        return;
    // A separation that moved the step since the recording: made here.
    paintCombined(pictures, step);
}

} // namespace random_dot
