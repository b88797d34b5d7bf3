/*
 * Draws one half of the spot-difference screen. loadImages decodes every picture path once and
 * pre-scales it to the drawn width. render looks up each shape's picture in that table and draws
 * it centred on the shape's position, skipping shapes whose picture is missing.
 */
#include "games/visual_skills/spot_difference/shape_scene.h"

#include <QDebug>
#include "common/utils/asset_bundle.h"

#include <QPainter>
#include <cmath>

namespace spot_difference {

ShapeScene::ShapeScene(const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent({.position = position, .size = size})
{
}

ShapeScene::Images ShapeScene::loadImages()
{
    Images images;
    for (const QString& path : ShapeGenerator::imagePaths) {
        AssetBundle::DecodedImage decoded = AssetBundle::image(path);
        if (decoded.image.isNull() || decoded.image.width() <= 0) {
            qWarning().noquote() << "spot difference: no picture" << path << decoded.error;
            continue;
        }
        // Scales to 35 px wide, keeping the proportion: a 70×100 picture gives k = 0.5 and a
        // height of 50. The max keeps a very flat picture at least one row tall.
        const double k = ShapeGenerator::kShapeSize / decoded.image.width();
        const int height = std::max(1, int(std::lround(decoded.image.height() * k)));
        images.insert(path, decoded.image
                                .scaled(int(ShapeGenerator::kShapeSize), height, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return images;
}

void ShapeScene::render(QPainter& canvas)
{
    for (const ShapeData& shape : shapes) {
        const auto image = images.constFind(shape.imagePath);
        if (image == images.cend())
            continue;
        // The width comes from shape.size and the height from the stored image's proportion. A
        // 35×50 image with size 35 gives a 35×50 rect whose centre is the shape's position.
        const double k = shape.size / image->width();
        const QRectF target(shape.position.x() - shape.size / 2, shape.position.y() - image->height() * k / 2,
                            shape.size, image->height() * k);
        canvas.drawImage(target, *image);
    }
}

} // namespace spot_difference
