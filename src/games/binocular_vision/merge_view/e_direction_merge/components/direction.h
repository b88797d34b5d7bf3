#pragma once

#include <random>

namespace e_direction_merge {

// The side on which the E is open.
enum class Direction { up, down, left, right };

// One of the four with equal chance; it may be the current one again.
Direction randomDirection(std::mt19937& random);

} // namespace e_direction_merge
