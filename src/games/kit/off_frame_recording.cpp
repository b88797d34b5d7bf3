/*
 * Keeps one process-wide hook under a mutex. runJobStartHook copies the hook under the lock and
 * calls the copy outside it, so a hook may set a new hook without deadlocking.
 */
#include "games/kit/off_frame_recording.h"

#include <mutex>

namespace random_dot::recording_testing {
namespace {

// A standard mutex, which ThreadSanitizer sees (Qt's locks it cannot).
std::mutex& hookMutex()
{
    // Function-local statics are initialised once, safely across threads.
    static std::mutex mutex;
    return mutex;
}

std::function<void()>& hook()
{
    static std::function<void()> installed;
    return installed;
}

} // namespace

void setJobStartHook(std::function<void()> newHook)
{
    const std::lock_guard lock(hookMutex());
    hook() = std::move(newHook);
}

void runJobStartHook()
{
    std::function<void()> current;
    {
        const std::lock_guard lock(hookMutex());
        current = hook();
    }
    if (current)
        current();
}

} // namespace random_dot::recording_testing
