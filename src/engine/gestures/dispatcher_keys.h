#pragma once

#include "engine/components/core/component_key.h"

namespace pyrix {

// The keys under which the input dispatchers sit in their root game's index.
inline constexpr ComponentKey MultiTapDispatcherKey{401913931};
inline constexpr ComponentKey MultiDragDispatcherKey{91604879};

} // namespace pyrix
