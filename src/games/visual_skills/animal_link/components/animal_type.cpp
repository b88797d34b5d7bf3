/*
 * Maps each fruit kind to its asset path and a display name. FruitPictures decodes each kind's
 * picture at most once and also remembers failures.
 */
#include "games/visual_skills/animal_link/components/animal_type.h"

#include "common/log.h"
#include "common/utils/asset_bundle.h"

namespace animal_link {

QString pathOf(AnimalType type)
{
    switch (type) {
    case AnimalType::fruit1:
        return QStringLiteral("assets/fruit/fruit1.png");
    case AnimalType::fruit2:
        return QStringLiteral("assets/fruit/fruit6.png");
    case AnimalType::fruit3:
        return QStringLiteral("assets/fruit/fruit3.png");
    case AnimalType::fruit4:
        return QStringLiteral("assets/fruit/fruit4.png");
    case AnimalType::fruit5:
        return QStringLiteral("assets/fruit/fruit5.png");
    }
    return {};
}

// The name uses int(type) + 1, so a kind whose value is 0 prints as fruit1.
QString toString(AnimalType type) { return QStringLiteral("AnimalType.fruit%1").arg(int(type) + 1); }

const QImage& FruitPictures::image(AnimalType type)
{
    const int index = int(type);
    // tried_ is set before decoding, so a failed decode is not retried. The null image is stored
    // and returned on later calls, and decodes_ counts the attempts.
    if (!tried_[index]) {
        tried_[index] = true;
        ++decodes_;
        AssetBundle::DecodedImage decoded = AssetBundle::image(pathOf(type));
        if (decoded.image.isNull())
            printLine(QStringLiteral("图片加载失败: ") + decoded.error);
        images_[index] = std::move(decoded.image);
    }
    return images_[index];
}

} // namespace animal_link
