#include "games/kit/off_frame_recording.h"

#include <QMutex>

namespace random_dot::recording_testing {
namespace {

QMutex& hookMutex()
{
    static QMutex mutex;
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
    const QMutexLocker lock(&hookMutex());
    hook() = std::move(newHook);
}

void runJobStartHook()
{
    std::function<void()> current;
    {
        const QMutexLocker lock(&hookMutex());
        current = hook();
    }
    if (current)
        current();
}

} // namespace random_dot::recording_testing
