#pragma once

#include <Qt>

namespace pyrix {

// Where the application stands: the game pauses when it leaves the foreground.
enum class AppLifecycleState {
    detached,
    resumed,
    inactive,
    hidden,
    paused,
};

AppLifecycleState lifecycleStateOf(Qt::ApplicationState state);

} // namespace pyrix
