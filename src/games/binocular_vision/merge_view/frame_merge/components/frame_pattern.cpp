/*
 * Supplies the random-dot patterns whose hidden shape comes from one of two five-picture sets,
 * outlines or filled, with each path also mapped to a display name. The picked index lives in one
 * static shared by every pattern in the process, so picks in a row differ even across patterns and
 * sets. The constructor picks and generates dots before any mask exists. preloadImages then builds
 * the masks and caches the current one, and reset picks again before the base class makes new dots
 * through shapeTest.
 */
#include "games/binocular_vision/merge_view/frame_merge/components/frame_pattern.h"

#include "common/log.h"
#include "common/utils/asset_bundle.h"

namespace frame_merge {
namespace {

struct ImageIndices {
    // last starts at −1, which no roll can equal, so the first pick may land on any index.
    int last = -1;
    int current = 0;
};

ImageIndices& indices()
{
    // Built on first use and never replaced, so every pattern reads and writes the same pair.
    static ImageIndices shared;
    return shared;
}

} // namespace

const QStringList& FramePattern::outlineImagePaths()
{
    static const QStringList paths{QStringLiteral("assets/bound/img_cloud.png"),
                                   QStringLiteral("assets/bound/img_rhombus.png"),
                                   QStringLiteral("assets/bound/img_square.png"),
                                   QStringLiteral("assets/bound/img_star2.png"),
                                   QStringLiteral("assets/res/img_apple.png")};
    return paths;
}

const QStringList& FramePattern::filledImagePaths()
{
    static const QStringList paths{QStringLiteral("assets/res/icon_ball_fill.png"),
                                   QStringLiteral("assets/res/img_apple_fill.png"),
                                   QStringLiteral("assets/res/img_banana_fill.png"),
                                   QStringLiteral("assets/res/img_fish_f.png"),
                                   QStringLiteral("assets/res/img_star_f.png")};
    return paths;
}

QString FramePattern::shapeName(const QString& path)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("assets/bound/img_cloud.png"), QStringLiteral("云朵")},
        {QStringLiteral("assets/bound/img_rhombus.png"), QStringLiteral("棱形")},
        {QStringLiteral("assets/bound/img_square.png"), QStringLiteral("正方形")},
        {QStringLiteral("assets/bound/img_star2.png"), QStringLiteral("五角星")},
        {QStringLiteral("assets/res/img_apple.png"), QStringLiteral("苹果")},
        {QStringLiteral("assets/res/icon_ball_fill.png"), QStringLiteral("圆形")},
        {QStringLiteral("assets/res/img_apple_fill.png"), QStringLiteral("苹果")},
        {QStringLiteral("assets/res/img_banana_fill.png"), QStringLiteral("香蕉")},
        {QStringLiteral("assets/res/img_fish_f.png"), QStringLiteral("鱼")},
        {QStringLiteral("assets/res/img_star_f.png"), QStringLiteral("五角星")}};
    return names.value(path);
}

int FramePattern::lastImageIndex() { return indices().last; }
int FramePattern::currentImageIndex() { return indices().current; }
void FramePattern::resetImageIndicesForTesting() { indices() = {}; }

void FramePattern::pickImage(int count, QRandomGenerator& random)
{
    ImageIndices& shared = indices();
    int index = 0;
    // Rolls again while the roll equals the last pick: with count 5 and last 2, a roll of 2 is
    // redrawn and a roll of 4 is kept. With count 1 the loop ends after one roll, so the only
    // picture repeats.
    do {
        index = random.bounded(count);
    } while (count > 1 && index == shared.last);
    shared.current = index;
    shared.last = index;
}

FramePattern::FramePattern(bool filled, GlassesType glassesType, const pyrix::Vec2& position,
                           const pyrix::Vec2& size, double separation, std::optional<quint32> seed)
    : RandomDotPattern(kParameters, glassesType, position, size, separation, seed), filled_(filled)
{
    // currentMask_ is still null here, so this first generation runs with an empty shape test.
    pickImage(int(imagePaths().size()), random());
    generateAllDots();
}

void FramePattern::preloadImages()
{
    for (const QString& path : imagePaths()) {
        if (images_.contains(path))
            continue;
        const AssetBundle::DecodedImage decoded = AssetBundle::image(path);
        if (decoded.image.isNull())
            printWarning(QStringLiteral("FramePattern: %1: %2").arg(path, decoded.error));
        // A picture that cannot be read is kept as a null one, so it is tried once.
        images_.insert(path, decoded.image);
        // A mask is made even for a null picture; findCurrentMask keeps it only if isUsable holds.
        shapeMaps_.insert(path, std::make_shared<const random_dot::ShapeMask>(decoded.image));
    }
    // The pick made in the constructor had no mask to find yet; this fills currentMask_ for it.
    findCurrentMask();
}

void FramePattern::reset()
{
    pickImage(int(imagePaths().size()), random());
    // The mask is found before the base reset, so the new dots use the new picture.
    findCurrentMask();
    RandomDotPattern::reset();
}

QString FramePattern::getCurrentImagePath() const
{
    const QStringList& paths = imagePaths();
    const int index = currentImageIndex();
    // An index outside this set's list gives an empty path, which finds no mask.
    return index >= 0 && index < paths.size() ? paths.at(index) : QString();
}

void FramePattern::findCurrentMask()
{
    const auto found = shapeMaps_.constFind(getCurrentImagePath());
    currentMask_ = found != shapeMaps_.constEnd() && (*found)->isUsable() ? *found : nullptr;
}

random_dot::InsideTest FramePattern::shapeTest() const
{
    if (!currentMask_)
        return {};
    // The lambda holds its own reference to the mask, so a later reset that swaps currentMask_
    // leaves a running generation's mask alive. The region is regionRatio of the size: a 300-px
    // square gives a 240-px region.
    return [mask = currentMask_, regionWidth = kParameters.regionRatio * size().x(),
            regionHeight = kParameters.regionRatio * size().y()](double x, double y) {
        // A point for which the mask gives no answer counts as outside.
        return mask->cellAt(x, y, regionWidth, regionHeight).value_or(false);
    };
}

} // namespace frame_merge
