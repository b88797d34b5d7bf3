#pragma once

#include <random>

namespace shape_merge {

// The picture of a round: `circle` is the apple, `triangle` the banana.
enum class ShapeType { circle, triangle };

ShapeType randomShapeType(std::mt19937& random);

} // namespace shape_merge
