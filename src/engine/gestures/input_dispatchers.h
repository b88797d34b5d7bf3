#pragma once

#include "engine/components/core/component_key.h"

namespace pyrix {

class Component;

// Gives the root game of a newly mounted component the dispatcher its input
// mixins need: a MultiTapDispatcher for the first TapCallbacks component, a
// MultiDragDispatcher for the first DragCallbacks one (in that order when it
// has both). Each is registered under its key and added as a child of the root
// game, so it mounts at the next lifecycle pass. Call it from the root's
// onComponentMounted, and once for the root itself when it mounts; calling it
// again for the same game adds nothing.
void installInputDispatchers(Component& mounted);

// Takes a leaving dispatcher out of its root game's index, unless another one
// sits under its key by now. Dispatchers call it from their onRemove.
void uninstallInputDispatcher(Component& dispatcher, const ComponentKey& key);

} // namespace pyrix
