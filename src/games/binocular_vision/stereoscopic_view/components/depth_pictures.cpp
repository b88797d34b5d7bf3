/*
 * Loads one picture and bakes its red-first pair at every disparity in the constructor, so a draw
 * is a lookup and a single blit.
 */
#include "games/binocular_vision/stereoscopic_view/components/depth_pictures.h"

#include "common/log.h"
#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"
#include "games/kit/picture_store.h"

#include <QPainter>
#include <cmath>

namespace stereoscopic_view {

DepthPictures::DepthPictures(const QString& path, double side, std::vector<double> disparities)
    : side_(side), disparities_(std::move(disparities))
{
    const StoredPicture stored = storedPicture(path);
    // On a failed load pairs_ stays empty and loaded_ false; draw returns early, so pairs_ is
    // never indexed.
    if (stored.image.isNull()) {
        printLine(QStringLiteral("图片加载失败: ") + stored.error);
        return;
    }
    loaded_ = true;
    PicturePairs maker;
    // Offsets are stored relative to the pair's centre, which lies half a side right of and below
    // the box's top-left.
    const QPointF corner(-side_ / 2, -side_ / 2);
    for (double disparity : disparities_) {
        const PicturePairs::Pair& made =
            maker.pair(stored.image, QSizeF(side_, side_), disparity, PairColors::redFirst());
        pairs_.push_back({made.image, corner + made.offset});
    }
}

void DepthPictures::draw(QPainter& canvas, const QPointF& centre, int index) const
{
    if (!loaded_)
        return;
    // index must lie within the disparities given at construction; it is not range-checked.
    const Pair& pair = pairs_[size_t(index)];
    // Whole pixels: the pair keeps its exact inner offset and the blit stays a copy.
    canvas.drawImage(QPointF(std::round(centre.x() + pair.offset.x()), std::round(centre.y() + pair.offset.y())),
                     pair.image);
}

} // namespace stereoscopic_view
