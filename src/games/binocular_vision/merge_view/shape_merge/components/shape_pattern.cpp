#include "games/binocular_vision/merge_view/shape_merge/components/shape_pattern.h"

#include "common/log.h"
#include "common/utils/asset_bundle.h"

#include <array>

namespace shape_merge {
namespace {

std::array<std::optional<ShapeMask>, 2>& masks()
{
    static std::array<std::optional<ShapeMask>, 2> loaded;
    return loaded;
}

std::optional<ShapeMask>& slot(ShapeType shape) { return masks()[shape == ShapeType::circle ? 0 : 1]; }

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
    generateAllDots();
}

void ShapePattern::setShapeType(ShapeType shapeType)
{
    if (shapeType == shapeType_)
        return;
    shapeType_ = shapeType;
    markStale();
}

void ShapePattern::preloadImages()
{
    for (const ShapeType shape : {ShapeType::circle, ShapeType::triangle}) {
        if (slot(shape))
            continue;
        const QString& path = shape == ShapeType::circle ? applePath() : bananaPath();
        const AssetBundle::DecodedImage decoded = AssetBundle::image(path);
        if (decoded.image.isNull()) {
            printWarning(QStringLiteral("ShapePattern: %1: %2").arg(path, decoded.error));
            continue;
        }
        slot(shape) = ShapeMask(decoded.image);
    }
}

const ShapeMask* ShapePattern::mask(ShapeType shape)
{
    const std::optional<ShapeMask>& stored = slot(shape);
    return stored && stored->isUsable() ? &*stored : nullptr;
}

void ShapePattern::setMaskForTesting(ShapeType shape, std::optional<ShapeMask> mask) { slot(shape) = std::move(mask); }

bool ShapePattern::canGenerateDots() const { return mask(shapeType_) != nullptr; }

bool ShapePattern::isInsideShape(double x, double y) const
{
    const ShapeMask* shapeMask = mask(shapeType_);
    if (!shapeMask)
        return false;
    const std::optional<bool> cell =
        shapeMask->cellAt(x, y, kParameters.regionRatio * size().x(), kParameters.regionRatio * size().y());
    return cell.value_or(false);
}

} // namespace shape_merge
