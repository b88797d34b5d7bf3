#include "games/binocular_vision/merge_view/shape_fusion/components/shape_type.h"

#include <QRandomGenerator>

namespace shape_fusion {

ShapeType randomShapeType(QRandomGenerator& random) { return static_cast<ShapeType>(random.bounded(2)); }

} // namespace shape_fusion
