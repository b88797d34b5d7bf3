#include "games/binocular_vision/merge_view/e_direction_merge/components/direction.h"

#include <QRandomGenerator>

namespace e_direction_merge {

Direction randomDirection(QRandomGenerator& random) { return static_cast<Direction>(random.bounded(4)); }

} // namespace e_direction_merge
