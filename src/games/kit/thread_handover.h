#pragma once

// Hand-overs between threads that go through Qt: a job queued on the thread
// pool, the pool's wait for its jobs to end. Debian's Qt is not built for ThreadSanitizer and
// its locks are futexes the sanitizer cannot see, so in the sanitizer's build
// each such hand-over is told to it at the one point where it happens: what a
// thread did before `handOver(at)` happens before what another thread does
// after a later `takeOver(at)` with the same address. In every other build
// both are nothing.
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace thread_handover {

inline void handOver([[maybe_unused]] const void* at)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(at));
#endif
}

inline void takeOver([[maybe_unused]] const void* at)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(at));
#endif
}

} // namespace thread_handover
