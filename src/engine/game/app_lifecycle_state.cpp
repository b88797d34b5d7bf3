/*
 * Maps Qt's application states onto the engine's lifecycle states; a value outside the four listed
 * becomes detached.
 */
#include "engine/game/app_lifecycle_state.h"

namespace pyrix {

AppLifecycleState lifecycleStateOf(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycleState::resumed;
    case Qt::ApplicationInactive:
        return AppLifecycleState::inactive;
    case Qt::ApplicationHidden:
        return AppLifecycleState::hidden;
    case Qt::ApplicationSuspended:
        return AppLifecycleState::paused;
    }
    return AppLifecycleState::detached;
}

} // namespace pyrix
