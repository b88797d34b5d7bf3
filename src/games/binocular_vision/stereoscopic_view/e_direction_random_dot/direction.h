#pragma once

#include <random>

namespace e_direction_random_dot {

// The side to which the E opens (where its prongs point).
enum class Direction { up, down, left, right };

// One of the four with equal chance: the same side can come twice.
Direction randomDirection(std::mt19937& random);

} // namespace e_direction_random_dot
