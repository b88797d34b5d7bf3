/*
 * Loads an animal picture once per side and draws it as a red copy and a blue copy, shifted apart
 * horizontally and multiplied into the canvas so that the overlap turns black. Decoded images come
 * from storedPicture(). Each copy's tinted, box-fitted version is fetched on every render from the
 * shared TintedPictures cache, and no pixels are tinted here. A failed load leaves a null image,
 * and a pair without both images, or without a cache, draws nothing.
 */
#include "games/binocular_vision/merge_view/animal_bound/components/fusion_pair.h"

#include "common/log.h"
#include "games/kit/image_type_animal_full.h"
#include "games/kit/picture_store.h"

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace animal_bound {
namespace {

const QColor kRed = QColor::fromRgba(0xFFFF0000);
const QColor kBlue = QColor::fromRgba(0xFF0000FF);

// Returns the stored picture as is, null on failure; the static set makes a failing path print its
// error once per run, however many pairs ask for it.
QImage load(const QString& path)
{
    const StoredPicture picture = storedPicture(path);
    if (picture.image.isNull()) {
        // Reported once per run: the failure is kept with the picture.
        static QSet<QString> reported;
        if (!reported.contains(path)) {
            reported.insert(path);
            printLine(QStringLiteral("图片加载失败: ") + picture.error);
        }
    }
    return picture.image;
}

} // namespace

FusionPair::FusionPair(const QString& leftPath, const QString& rightPath, std::optional<GlassesType> glasses,
                       const pyrix::Vec2& position, const pyrix::Vec2& size, double separation,
                       std::shared_ptr<TintedPictures> tinted)
    : PositionComponent(Options{.position = position, .size = size}),
      leftPath_(leftPath),
      rightPath_(rightPath),
      separation_(separation),
      glasses_(glasses),
      tinted_(std::move(tinted))
{
    // The right picture is loaded only when the left one decoded, so one bad left path yields a
    // pair with no images and only one logged failure.
    leftImage_ = load(leftPath_);
    if (!leftImage_.isNull())
        rightImage_ = load(rightPath_);
}

QString FusionPair::getRandomRes(std::mt19937& random)
{
    const auto& animals = ImageTypeAnimalFull::values();
    // A uniform index over every entry of ImageTypeAnimalFull::values().
    return animals[size_t(std::uniform_int_distribution<int>(0, int(animals.size()) - 1)(random))].path();
}

double FusionPair::calculateScale(const QSize& image, const pyrix::Vec2& size)
{
    // The smaller of the two ratios keeps the aspect: a 100×50 picture in a 50×50 box gives
    // min(0.5, 1.0) = 0.5, so it is drawn 50×25.
    return std::min(size.x() / image.width(), size.y() / image.height());
}

void FusionPair::render(QPainter& canvas)
{
    if (!hasImages() || !tinted_)
        return;
    // Any other value, including no glasses at all, puts blue on the left.
    const bool blueRed = glasses_ == GlassesType::blueRed;
    const QColor leftColor = blueRed ? kRed : kBlue;
    const QColor rightColor = blueRed ? kBlue : kRed;
    const QPainter::CompositionMode previous = canvas.compositionMode();
    // Multiply is what makes the overlap black: red (255,0,0) times blue (0,0,255) gives (0,0,0)
    // in every channel, while over white each copy keeps its own colour.
    canvas.setCompositionMode(QPainter::CompositionMode_Multiply);
    const auto draw = [&](const QImage& image, const QColor& color, double shift) {
        const double scale = calculateScale(image.size(), size());
        // Each side is rounded and kept at least 1 px, so even a tiny scale asks the cache for a
        // real image.
        const QSize fitted(std::max(1, int(std::lround(image.width() * scale))),
                           std::max(1, int(std::lround(image.height() * scale))));
        const QImage& copy = tinted_->tinted(image, color, fitted);
        // Centred on the pair's position.
        canvas.drawImage(QPointF(-fitted.width() / 2.0 + shift, -fitted.height() / 2.0), copy);
    };
    draw(leftImage_, leftColor, -separation_ / 2);
    draw(rightImage_, rightColor, separation_ / 2);
    // The previous mode is restored so later components are not drawn with Multiply.
    canvas.setCompositionMode(previous);
}

} // namespace animal_bound
