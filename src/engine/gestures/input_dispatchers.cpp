/*
 * Installs and removes the tap and drag dispatchers of a root game, keeping the root's key index
 * in step with them.
 */
#include "engine/gestures/input_dispatchers.h"

#include "engine/components/core/component_tree_root.h"
#include "engine/components/mixins/drag_callbacks.h"
#include "engine/components/mixins/tap_callbacks.h"
#include "engine/gestures/dispatcher_keys.h"
#include "engine/gestures/multi_drag_dispatcher.h"
#include "engine/gestures/multi_tap_dispatcher.h"

namespace pyrix {

namespace {
template <typename Dispatcher>
void ensureDispatcher(ComponentTreeRoot& game, const ComponentKey& key)
{
    // A dispatcher already under the key, mounted or not, ends the call, so repeat installs add
    // nothing.
    if (game.findByKey(key)) {
        return;
    }
    auto dispatcher = std::make_shared<Dispatcher>();
    // The key is registered before the add, so an install for another component made before the
    // new dispatcher mounts already finds it.
    game.registerKey(key, dispatcher);
    game.add(dispatcher);
}
} // namespace

void installInputDispatchers(Component& mounted)
{
    const bool taps = dynamic_cast<TapCallbacks*>(&mounted) != nullptr;
    const bool drags = dynamic_cast<DragCallbacks*>(&mounted) != nullptr;
    if (!taps && !drags) {
        return;
    }
    ComponentTreeRoot* game = mounted.findRootGame();
    // A component with no root game above it gets no dispatcher.
    if (!game) {
        return;
    }
    if (taps) {
        ensureDispatcher<MultiTapDispatcher>(*game, MultiTapDispatcherKey);
    }
    if (drags) {
        ensureDispatcher<MultiDragDispatcher>(*game, MultiDragDispatcherKey);
    }
}

void uninstallInputDispatcher(Component& dispatcher, const ComponentKey& key)
{
    if (ComponentTreeRoot* game = dispatcher.findRootGame()) {
        // The key is taken out only when it still points at this dispatcher, so a replacement
        // stays in the index.
        if (game->findByKey(key).get() == &dispatcher) {
            game->unregisterKey(key);
        }
    }
}

} // namespace pyrix
