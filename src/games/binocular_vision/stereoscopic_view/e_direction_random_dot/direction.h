#pragma once

namespace e_direction_random_dot {

// The side to which the E opens (where its prongs point).
enum class Direction { up, down, left, right };

// One of the four with equal chance, from a fresh generator: the same side can come twice.
Direction randomDirection();

} // namespace e_direction_random_dot
