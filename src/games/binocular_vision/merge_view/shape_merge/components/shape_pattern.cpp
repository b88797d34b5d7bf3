/*
 * Hides an apple or banana silhouette in a random-dot pattern. Both silhouette masks live in one
 * process-wide pair of shared slots: preloadImages fills them, setMaskForTesting replaces them,
 * and mask and shapeTest read them. shapeTest gives the dot generator a closure that holds its own
 * copy of the mask's shared pointer, so a generation in flight keeps its mask even if the slot is
 * replaced meanwhile.
 */
#include "games/binocular_vision/merge_view/shape_merge/components/shape_pattern.h"

#include "common/log.h"
#include "common/utils/asset_bundle.h"

#include <array>
#include <memory>

namespace shape_merge {
namespace {

// Shared with the generations in flight, which keep a mask that is replaced meanwhile.
std::array<std::shared_ptr<const ShapeMask>, 2>& masks()
{
    // Index 0 holds the circle (apple) mask and index 1 the triangle (banana) mask; each stays
    // empty until it is loaded.
    static std::array<std::shared_ptr<const ShapeMask>, 2> loaded;
    return loaded;
}

// Any shape other than circle maps to slot 1.
std::shared_ptr<const ShapeMask>& slot(ShapeType shape) { return masks()[shape == ShapeType::circle ? 0 : 1]; }

} // namespace

const QString& ShapePattern::applePath()
{
    static const QString path = QStringLiteral("assets/res/img_apple_fill.png");
    return path;
}

const QString& ShapePattern::bananaPath()
{
    static const QString path = QStringLiteral("assets/res/img_banana_fill.png");
    return path;
}

ShapePattern::ShapePattern(GlassesType glassesType, ShapeType shapeType, const pyrix::Vec2& position,
                           const pyrix::Vec2& size, double separation, std::optional<quint32> seed)
    : RandomDotPattern(kParameters, glassesType, position, size, separation, seed), shapeType_(shapeType)
{
    // Dots are made at once, so a shape whose mask is still missing starts without dots.
    generateAllDots();
}

void ShapePattern::setShapeType(ShapeType shapeType)
{
    // An unchanged shape leaves the pattern untouched.
    if (shapeType == shapeType_)
        return;
    shapeType_ = shapeType;
    markStale();
}

void ShapePattern::preloadImages()
{
    for (const ShapeType shape : {ShapeType::circle, ShapeType::triangle}) {
        // Filled slots are kept, so a later call only retries pictures that failed before.
        if (slot(shape))
            continue;
        const QString& path = shape == ShapeType::circle ? applePath() : bananaPath();
        const AssetBundle::DecodedImage decoded = AssetBundle::image(path);
        if (decoded.image.isNull()) {
            printWarning(QStringLiteral("ShapePattern: %1: %2").arg(path, decoded.error));
            continue;
        }
        slot(shape) = std::make_shared<const ShapeMask>(decoded.image);
    }
}

const ShapeMask* ShapePattern::mask(ShapeType shape)
{
    const std::shared_ptr<const ShapeMask>& stored = slot(shape);
    // A mask that is present but not usable reads as missing.
    return stored && stored->isUsable() ? stored.get() : nullptr;
}

void ShapePattern::setMaskForTesting(ShapeType shape, std::optional<ShapeMask> mask)
{
    slot(shape) = mask ? std::make_shared<const ShapeMask>(std::move(*mask)) : nullptr;
}

random_dot::InsideTest ShapePattern::shapeTest() const
{
    // Copied, not referenced, so the closure shares ownership of the mask.
    std::shared_ptr<const ShapeMask> shapeMask = slot(shapeType_);
    if (!shapeMask || !shapeMask->isUsable())
        return {};
    // The region is fixed now from regionRatio and the current size; for example, a 300 x 300
    // pattern gives a 240 x 240 region.
    return [shapeMask = std::move(shapeMask), regionWidth = kParameters.regionRatio * size().x(),
            regionHeight = kParameters.regionRatio * size().y()](double x, double y) {
        // Points the mask gives no answer for count as outside the shape.
        return shapeMask->cellAt(x, y, regionWidth, regionHeight).value_or(false);
    };
}

} // namespace shape_merge
