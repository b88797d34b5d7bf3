#include "games/visual_skills/partial_perception/shape_data.h"

#include <algorithm>

namespace partial_perception {

QString imagePathOf(ShapeType type)
{
    const int index = int(type);
    // Index 0 maps to image 1 and index n to n + 2, so image 2 is never used. For example, banana
    // at index 8 maps to fruit10.
    return QStringLiteral("assets/fruit/fruit%1.png").arg(index == 0 ? 1 : index + 2);
}

std::vector<ShapeData> ShapeData::generateRandomShapes(int count, std::mt19937& random)
{
    std::uniform_int_distribution<int> pick(0, int(kAllTypes.size()) - 1);
    // The clamp keeps count within the ten distinct types, so there are always enough to fill it.
    // A drawn type that is already present is simply drawn again.
    count = std::clamp(count, 0, int(kAllTypes.size()));
    std::vector<ShapeData> shapes;
    while (int(shapes.size()) < count) {
        const ShapeType type = kAllTypes[size_t(pick(random))];
        if (std::none_of(shapes.begin(), shapes.end(), [type](const ShapeData& s) { return s.type == type; }))
            shapes.push_back({.type = type});
    }
    return shapes;
}

} // namespace partial_perception
