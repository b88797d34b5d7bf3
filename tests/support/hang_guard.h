#pragma once

// How long a test waits for a state before it calls the wait a hang. It is
// only a guard: a test waits for the state it expects, never for a time, so a
// busy machine makes a test slower, not red.
namespace kittest {
inline constexpr int kHangGuardMs = 60000;
} // namespace kittest
