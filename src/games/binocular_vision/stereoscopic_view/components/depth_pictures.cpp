#include "games/binocular_vision/stereoscopic_view/components/depth_pictures.h"

#include "common/log.h"
#include "common/utils/asset_bundle.h"

#include <QPainter>
#include <cmath>

namespace stereoscopic_view {
namespace {

// The two silhouettes side by side in a layer of their own, the blue one
// multiplied over the red one so that where they overlap they turn black.
QImage pairImage(const QImage& picture, double side, double disparity, QPointF& offset)
{
    const int width = int(std::ceil(side + std::abs(disparity))) + 2;
    const int height = int(std::ceil(side)) + 2;
    offset = QPointF(-width / 2.0, -height / 2.0);
    auto copy = [&](QRgb color, double shift) {
        QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(width / 2.0 + shift - side / 2, height / 2.0 - side / 2, side, side), picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(layer.rect(), QColor::fromRgba(color));
        return layer;
    };
    QImage pair = copy(0xFFFF0000, -disparity / 2);
    QPainter painter(&pair);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(0, 0, copy(0xFF0000FF, disparity / 2));
    return pair;
}

} // namespace

DepthPictures::DepthPictures(const QString& path, double side, std::vector<double> disparities)
    : side_(side), disparities_(std::move(disparities))
{
    const AssetBundle::DecodedImage decoded = AssetBundle::image(path);
    if (decoded.image.isNull()) {
        printLine(QStringLiteral("图片加载失败: ") +
                  (decoded.error.isEmpty() ? QStringLiteral("no picture at ") + path : decoded.error));
        return;
    }
    loaded_ = true;
    for (double disparity : disparities_) {
        Pair pair;
        pair.image = pairImage(decoded.image, side_, disparity, pair.offset);
        pairs_.push_back(std::move(pair));
    }
}

void DepthPictures::draw(QPainter& canvas, const QPointF& centre, int index) const
{
    if (!loaded_)
        return;
    const Pair& pair = pairs_[size_t(index)];
    // Whole pixels: the pair keeps its exact inner offset and the blit stays a copy.
    canvas.drawImage(QPointF(std::round(centre.x() + pair.offset.x()), std::round(centre.y() + pair.offset.y())),
                     pair.image);
}

} // namespace stereoscopic_view
