/*
 * Draws 0 to 3 uniformly and casts it, so the enum's four values must stay in this order.
 */
#include "games/binocular_vision/merge_view/e_direction_merge/components/direction.h"

namespace e_direction_merge {

Direction randomDirection(std::mt19937& random)
{
    return static_cast<Direction>(std::uniform_int_distribution<int>(0, 3)(random));
}

} // namespace e_direction_merge
