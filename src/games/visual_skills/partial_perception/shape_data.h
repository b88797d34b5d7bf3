#pragma once

#include "engine/geometry/vec2.h"

#include <QColor>
#include <QHashFunctions>
#include <QString>
#include <array>
#include <random>
#include <vector>

namespace partial_perception {

// The ten pictures of the game; each is drawn with one fruit image.
enum class ShapeType { cat, dog, fish, monkey, mouse, rabbit, sheep, apple, banana, pineapple };

constexpr std::array<ShapeType, 10> kAllTypes{ShapeType::cat,    ShapeType::dog,    ShapeType::fish,
                                              ShapeType::monkey, ShapeType::mouse,  ShapeType::rabbit,
                                              ShapeType::sheep,  ShapeType::apple,  ShapeType::banana,
                                              ShapeType::pineapple};

// "assets/fruit/fruit1.png" for the first type, then fruit3 to fruit11.
QString imagePathOf(ShapeType type);

// One picture: drawn into the square of side 2 × size centred on position, and
// hit by taps within size of its centre. Two pictures are equal when type,
// colour and size match; where they lie does not count.
struct ShapeData {
    ShapeType type = ShapeType::cat;
    pyrix::Vec2 position;
    double size = 200;
    QColor color = QColor::fromRgba(0xFFFFFFFF);

    bool operator==(const ShapeData& other) const
    {
        return type == other.type && color == other.color && size == other.size;
    }

    // That many pictures of distinct types, at (0, 0), size 200, white.
    static std::vector<ShapeData> generateRandomShapes(int count, std::mt19937& random);
};

inline size_t qHash(const ShapeData& shape, size_t seed = 0)
{
    return qHashMulti(seed, int(shape.type), shape.color.rgba(), shape.size);
}

} // namespace partial_perception
