#pragma once

#include "games/kit/game_callbacks.h"

namespace random_dot {

// The fusion games tell their screens what every game screen hears.
using FusionCallbacks = ::GameCallbacks;
using ::soundOf;

} // namespace random_dot
