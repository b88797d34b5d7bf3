#pragma once

#include <random>

namespace shape_fusion {

// The outline of the ring's edge or of its hole.
enum class ShapeType { circle, square };

ShapeType randomShapeType(std::mt19937& random);
inline ShapeType otherShape(ShapeType shape) { return shape == ShapeType::circle ? ShapeType::square : ShapeType::circle; }

} // namespace shape_fusion
