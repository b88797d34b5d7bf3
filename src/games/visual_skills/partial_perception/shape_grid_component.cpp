/*
 * Holds the pictures of a round and draws them. generateGrid replaces the set and places it either
 * scattered for the sweep or in a centred 3 × 3 grid filled out to nine with other types. A tap
 * hands the first picture under it to the game's handler, which records the verdict through
 * addSelectionResult. That verdict tints the picture and starts a fading ring and mark. Scaled and
 * tinted pictures are cached by type, side and tint, and are built from the images decoded in
 * onLoad.
 */
#include "games/visual_skills/partial_perception/shape_grid_component.h"

#include "common/utils/asset_bundle.h"
#include "engine/events/tap_events.h"

#include <QDebug>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace partial_perception {
namespace {

const QColor kCorrectColor = QColor::fromRgba(0xFF4CAF50);
const QColor kWrongColor = QColor::fromRgba(0xFFF44336);

// Returns one draw in [0, 1) from the game's generator.
double uniform(std::mt19937& random) { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }

// The picture through a modulate filter of `colour`: every premultiplied
// channel multiplied by the colour's premultiplied channel.
QImage modulated(const QImage& picture, double red, double green, double blue, double alpha)
{
    // The function works on a copy, so the cached plain picture it is given stays unchanged.
    QImage copy = picture.copy();
    for (int y = 0; y < copy.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            const QRgb p = line[x];
            // Colour channels are scaled by alpha as well, which keeps the result premultiplied.
            // For example, a channel of 200 at grey 1.0 and alpha 0.8 becomes 160.
            line[x] = qRgba(int(std::lround(qRed(p) * red * alpha)), int(std::lround(qGreen(p) * green * alpha)),
                            int(std::lround(qBlue(p) * blue * alpha)), int(std::lround(qAlpha(p) * alpha)));
        }
    }
    return copy;
}

} // namespace

ShapeGridComponent::ShapeGridComponent(std::function<void(const ShapeData&)> onShapeSelected, std::mt19937& random,
                                       const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent({.position = position, .size = size}), onShapeSelected_(std::move(onShapeSelected)),
      random_(random)
{
    // The pens are set up once here; drawEffect only changes their colour on each frame.
    ringPen_.setWidthF(3);
    markPen_.setWidthF(4);
    markPen_.setCapStyle(Qt::RoundCap);
    markPen_.setJoinStyle(Qt::RoundJoin);
}

std::optional<QFuture<void>> ShapeGridComponent::onLoad()
{
    for (ShapeType type : kAllTypes) {
        const QString path = imagePathOf(type);
        if (images.contains(path))
            continue;
        AssetBundle::DecodedImage decoded = AssetBundle::image(path);
        // A picture that fails to decode is logged and left out. picture then returns null for its
        // type, and nothing is drawn.
        if (decoded.image.isNull()) {
            qWarning().noquote() << "partial perception: no picture" << path << decoded.error;
            continue;
        }
        // Images are stored premultiplied, the format that scaling and modulated expect here.
        images.insert(path, decoded.image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return std::nullopt;
}

void ShapeGridComponent::generateGrid(const std::vector<ShapeData>& given, bool randomLayout)
{
    // Results, effects and the lock from the previous round are dropped, so old tints and marks do
    // not carry over.
    shapes.clear();
    selectionResults.clear();
    effects.clear();
    isLocked = false;
    shapes = given;
    if (randomLayout)
        generateRandomLayout();
    else
        generateGridLayout();
    isVisible = true;
}

void ShapeGridComponent::generateRandomLayout()
{
    const double w = size().x(), h = size().y();
    for (size_t i = 0; i < shapes.size(); ++i) {
        pyrix::Vec2 centre;
        for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
            // Centres fall within ±30 % of the canvas size less 100 px, around the canvas centre.
            // For example, a width of 1000 gives x from 230 to 770.
            centre = pyrix::Vec2((w - 100) * 0.6 * (uniform(random_) - 0.5) + w / 2,
                                 (h - 100) * 0.6 * (uniform(random_) - 0.5) + h / 2);
            // Only pictures already placed (indices before i) are checked. After kLayoutAttempts
            // the last draw is kept even if it is crowded.
            const bool crowded = std::any_of(shapes.begin(), shapes.begin() + long(i), [&](const ShapeData& placed) {
                return placed.position.distanceTo(centre) < kSpreadDistance;
            });
            if (!crowded)
                break;
        }
        // Pictures in the sweep layout get size 60, so each is drawn 120 px square.
        shapes[i] = {.type = shapes[i].type, .position = centre, .size = 60};
    }
}

void ShapeGridComponent::generateGridLayout()
{
    const double w = size().x(), h = size().y();
    std::shuffle(shapes.begin(), shapes.end(), random_);
    // Cells are square and sized by the smaller side less 100 px, divided by 3. For example, a
    // 1000 × 700 canvas gives cells of 200.
    const double cell = std::min((w - 100) / 3, (h - 100) / 3);
    // The filler pool holds every type that is not among the given pictures, so a filler never
    // repeats a target's type.
    std::vector<ShapeType> pool(kAllTypes.begin(), kAllTypes.end());
    for (const ShapeData& shape : shapes) {
        auto found = std::find(pool.begin(), pool.end(), shape.type);
        if (found != pool.end())
            pool.erase(found);
    }
    std::shuffle(pool.begin(), pool.end(), random_);
    // Fillers are added until there are nine pictures or the pool runs out. For example, two
    // distinct targets get seven fillers.
    while (shapes.size() < 9 && !pool.empty()) {
        shapes.push_back({.type = pool.back(), .size = 0.4 * cell});
        pool.pop_back();
    }
    // Shuffling after filling mixes the targets among the fillers, so the cells the targets land
    // in are random.
    std::shuffle(shapes.begin(), shapes.end(), random_);
    for (size_t j = 0; j < shapes.size() && j < 9; ++j) {
        const int row = int(j) / 3, column = int(j) % 3;
        // Picture j goes to row j / 3 and column j % 3, centred in its cell. With cells of 200 on
        // 1000 × 700, the grid starts at (200, 50), so cell 0 is centred at (300, 150) with size
        // 80.
        shapes[j] = {.type = shapes[j].type,
                     .position = pyrix::Vec2(column * cell + (w - 3 * cell) / 2 + cell / 2,
                                             row * cell + (h - 3 * cell) / 2 + cell / 2),
                     .size = 0.4 * cell};
    }
}

void ShapeGridComponent::addSelectionResult(const ShapeData& shape, bool correct)
{
    // The key is ShapeData equality, which ignores position. Every grid picture of a round shares
    // one size and colour, so only the type separates the keys.
    selectionResults.insert(shape, correct);
    effects.push_back({.position = shape.position, .isCorrect = correct});
}

bool ShapeGridComponent::onTapDown(pyrix::TapDownEvent& event)
{
    // A locked grid ignores taps.
    if (isLocked)
        return true;
    const pyrix::Vec2 point = event.canvasPosition();
    for (const ShapeData& shape : shapes) {
        // A tap hits when it lies within size of the centre, inside the circle inscribed in the
        // drawn square. The first match in shape order wins.
        if (shape.position.distanceTo(point) < shape.size) {
            // The handler may lay the pictures out anew.
            const ShapeData picked = shape;
            if (onShapeSelected_)
                onShapeSelected_(picked);
            break;
        }
    }
    return true;
}

const QImage* ShapeGridComponent::picture(ShapeType type, int side, Tint tint)
{
    // Cached per type, side and tint, so each combination is built once.
    const PictureKey key{type, side, tint};
    auto cached = pictures_.constFind(key);
    if (cached != pictures_.cend())
        return &*cached;
    QImage made;
    if (tint == Tint::none) {
        const auto source = images.constFind(imagePathOf(type));
        // An unloaded type or a side that is not positive gives null, and drawShape then skips the
        // picture.
        if (source == images.cend() || side <= 0)
            return nullptr;
        made = source->scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        // A tinted picture is built from the cached plain picture of the same side, which is made
        // first if it is missing.
        const QImage* plain = picture(type, side, Tint::none);
        if (!plain)
            return nullptr;
        // White at 80 % for a right pick; grey 0x9E at 50 % for a wrong one.
        const double grey = tint == Tint::wrong ? 0x9E / 255.0 : 1.0;
        made = modulated(*plain, grey, grey, grey, tint == Tint::wrong ? 0.5 : 0.8);
    }
    // The pointer returned points into the cache and is used right away by drawShape.
    return &*pictures_.insert(key, std::move(made));
}

void ShapeGridComponent::render(QPainter& canvas)
{
    if (!isVisible)
        return;
    for (const ShapeData& shape : shapes)
        drawShape(canvas, shape);
    // Expired effects are dropped before drawing. Their time advances only in drawEffect, once per
    // rendered frame.
    std::erase_if(effects, [](const SelectionEffect& effect) { return effect.time >= kEffectLife; });
    for (SelectionEffect& effect : effects)
        drawEffect(canvas, effect);
}

void ShapeGridComponent::drawShape(QPainter& canvas, const ShapeData& shape)
{
    Tint tint = Tint::none;
    const auto result = selectionResults.constFind(shape);
    if (result != selectionResults.cend())
        tint = *result ? Tint::correct : Tint::wrong;
    // The image side is twice the size, rounded. For example, size 80 gives 160 px, drawn from the
    // centre minus 80 on each axis.
    const int side = int(std::lround(2 * shape.size));
    const QImage* image = picture(shape.type, side, tint);
    if (!image)
        return;
    canvas.drawImage(QPointF(shape.position.x() - shape.size, shape.position.y() - shape.size), *image);
}

void ShapeGridComponent::drawEffect(QPainter& canvas, SelectionEffect& effect)
{
    // Time advances a fixed 0.016 per drawn frame, so an effect is drawn for 31 frames (up to
    // 0.496) whatever the frame rate.
    effect.time += kEffectStep;
    if (effect.time >= kEffectLife)
        return;
    // Over its life the ring fades from opaque to clear while its radius grows from 40 to 80. For
    // example, at 0.25 it is at half alpha with radius 60.
    const double p = effect.time / kEffectLife;
    effect.alpha = 1 - p;
    effect.scale = 1 + p;
    QColor colour = effect.isCorrect ? kCorrectColor : kWrongColor;
    colour.setAlphaF(float(effect.alpha));
    const QPointF centre = effect.position.toOffset();
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setBrush(Qt::NoBrush);
    ringPen_.setColor(colour);
    canvas.setPen(ringPen_);
    canvas.drawEllipse(centre, 40 * effect.scale, 40 * effect.scale);
    // The check or the cross shows only during the first half of the effect's life.
    if (p < 0.5) {
        markPen_.setColor(colour);
        canvas.setPen(markPen_);
        const double x = centre.x(), y = centre.y();
        if (effect.isCorrect) {
            const QPointF check[3] = {{x - 15, y}, {x - 5, y + 10}, {x + 15, y - 10}};
            canvas.drawPolyline(check, 3);
        } else {
            canvas.drawLine(QPointF(x - 10, y - 10), QPointF(x + 10, y + 10));
            canvas.drawLine(QPointF(x + 10, y - 10), QPointF(x - 10, y + 10));
        }
    }
    canvas.restore();
}

} // namespace partial_perception
