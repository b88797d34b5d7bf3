#include "games/binocular_vision/merge_view/random_dot/random_dot_pattern.h"

#include "games/kit/dot_scale.h"

#include "engine/game/pyrix_game.h"

#include <QPainter>
#include <cmath>

namespace random_dot {

RandomDotPattern::RandomDotPattern(const PatternParameters& parameters, GlassesType glassesType,
                                   const pyrix::Vec2& position, const pyrix::Vec2& size, double separation,
                                   std::optional<quint32> seed)
    : PositionComponent(Options{.position = position, .size = size}),
      glassesType(glassesType),
      parameters_(parameters),
      separation_(separation),
      random_(seed ? *seed : QRandomGenerator::global()->generate())
{
}

void RandomDotPattern::generateAllDots()
{
    generateBackgroundDots();
    generateShapeDots();
}

void RandomDotPattern::generateBackgroundDots()
{
    backgroundDots_.clear();
    ++dotsGeneration_;
    if (canGenerateDots())
        random_dot::generateBackgroundDots(backgroundDots_, size().x(), size().y(), parameters_,
                                           [this](double x, double y) { return isInsideShape(x, y); }, random_.generate());
}

void RandomDotPattern::generateShapeDots()
{
    shapeDots_.clear();
    ++dotsGeneration_;
    if (canGenerateDots())
        random_dot::generateShapeDots(shapeDots_, size().x(), size().y(), parameters_,
                                      [this](double x, double y) { return isInsideShape(x, y); }, random_.generate());
}

void RandomDotPattern::reset()
{
    markStale();
    generateAllDots();
}

void RandomDotPattern::clearImage()
{
    leftImage_ = QImage();
    rightImage_ = QImage();
    combined_ = QImage();
    recordedKey_.reset();
    combinedKey_.reset();
    markStale();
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

RandomDotPattern::RecordingKey RandomDotPattern::currentKey() const
{
    return RecordingKey{.radius = dotRadius(effectiveScreenHeight()),
                        .left = glassesType.leftColor().rgba(),
                        .right = glassesType.rightColor().rgba(),
                        .width = static_cast<int>(std::ceil(size().x())),
                        .height = static_cast<int>(std::ceil(size().y())),
                        .dots = dotsGeneration_};
}

void RandomDotPattern::ensurePictures()
{
    const RecordingKey key = currentKey();
    if (needsRedraw_ || !recordedKey_ || *recordedKey_ != key || leftImage_.isNull() || rightImage_.isNull())
        createPicture(key);
}

void RandomDotPattern::stampPicture(QImage& image, std::optional<DotRasterizer>& rasterizer, double radius,
                                    QRgb color, double shapeOffset)
{
    if (!rasterizer || rasterizer->radius() != radius || rasterizer->color().rgba() != color)
        rasterizer.emplace(radius, QColor::fromRgba(color));
    const double cx = size().x() / 2;
    const double cy = size().y() / 2;
    scratch_.clear();
    for (const QPointF& dot : backgroundDots_)
        scratch_.emplace_back(dot.x() + cx, dot.y() + cy);
    for (const QPointF& dot : shapeDots_)
        scratch_.emplace_back(dot.x() + shapeOffset + cx, dot.y() + cy);
    // The dots are all of one opaque colour, so stamping them over each other
    // gives what multiplying them into an empty layer would.
    rasterizer->stamp(image, scratch_);
}

void RandomDotPattern::createPicture(const RecordingKey& key)
{
    needsRedraw_ = false;
    if (key.width <= 0 || key.height <= 0) {
        leftImage_ = QImage();
        rightImage_ = QImage();
        recordedKey_ = key;
        return;
    }
    // Pictures no longer shown elsewhere are drawn over in place, without a new allocation.
    for (QImage* image : {&leftImage_, &rightImage_}) {
        if (image->width() != key.width || image->height() != key.height ||
            image->format() != QImage::Format_ARGB32_Premultiplied)
            *image = QImage(key.width, key.height, QImage::Format_ARGB32_Premultiplied);
        image->fill(Qt::transparent);
    }
    stampPicture(leftImage_, leftRasterizer_, key.radius, key.left, -kShapeOffset);
    stampPicture(rightImage_, rightRasterizer_, key.radius, key.right, +kShapeOffset);
    recordedKey_ = key;
    ++recordingCount_;
}

void RandomDotPattern::render(QPainter& canvas)
{
    ensurePictures();
    if (leftImage_.isNull() || rightImage_.isNull())
        return;
    const double w = size().x();
    const double h = size().y();
    const double s = separation_;
    const QPainter::CompositionMode previous = canvas.compositionMode();
    const QPointF leftAt(-w / 2 - s / 2, -h / 2);
    const QPointF rightAt(-w / 2 + s / 2, -h / 2);
    // On the games' magenta (full in red and blue) the two pictures multiplied
    // over it come out the same as one picture of both, multiplied together
    // once, drawn over it: pure red or blue dots only darken channels that the
    // background has full. That picture is made once per change and blitted,
    // since a multiply costs five times a plain blit on the raster engine and
    // hands its scanlines to Qt's thread pool on every frame.
    if (previous == QPainter::CompositionMode_SourceOver && isOnFullRedAndBlue() &&
        canvas.transform().type() <= QTransform::TxTranslate) {
        // The raster engine rounds an untransformed picture to whole pixels;
        // the combined picture keeps the same whole-pixel step between the two.
        const double dx = canvas.transform().dx();
        const int step = qRound(dx + rightAt.x()) - qRound(dx + leftAt.x());
        ensureCombined(step);
        const int leftInCombined = std::max(0, -step);
        canvas.drawImage(QPointF(leftAt.x() - leftInCombined, leftAt.y()), combined_);
        return;
    }
    canvas.setCompositionMode(QPainter::CompositionMode_Multiply);
    canvas.drawImage(leftAt, leftImage_);
    canvas.drawImage(rightAt, rightImage_);
    canvas.setCompositionMode(previous);
}

void RandomDotPattern::ensureCombined(int step)
{
    if (combinedKey_ && combinedKey_->recording == recordingCount_ && combinedKey_->step == step &&
        !combined_.isNull())
        return;
    const int leftX = std::max(0, -step);
    const int rightX = leftX + step;
    const QSize size(std::max(leftX, rightX) + leftImage_.width(), leftImage_.height());
    if (combined_.size() != size)
        combined_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    combined_.fill(Qt::transparent);
    QPainter painter(&combined_);
    painter.drawImage(leftX, 0, leftImage_);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(rightX, 0, rightImage_);
    painter.end();
    combinedKey_ = CombinedKey{.recording = recordingCount_, .step = step};
}

} // namespace random_dot
