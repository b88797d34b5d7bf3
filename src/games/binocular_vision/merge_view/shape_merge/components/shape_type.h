#pragma once

class QRandomGenerator;

namespace shape_merge {

// The picture of a round: `circle` is the apple, `triangle` the banana.
enum class ShapeType { circle, triangle };

ShapeType randomShapeType(QRandomGenerator& random);

} // namespace shape_merge
