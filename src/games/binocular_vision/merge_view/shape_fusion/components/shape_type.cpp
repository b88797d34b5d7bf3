/*
 * Draws a circle or a square with even odds from the given generator.
 */
#include "games/binocular_vision/merge_view/shape_fusion/components/shape_type.h"

namespace shape_fusion {

ShapeType randomShapeType(std::mt19937& random) { return static_cast<ShapeType>(std::uniform_int_distribution<int>(0, 1)(random)); }

} // namespace shape_fusion
