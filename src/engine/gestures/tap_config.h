#pragma once

namespace pyrix {

struct TapConfig {
    // How long a pointer stays down, unmoved, before its tap becomes a long tap.
    static constexpr double longTapDelay = 0.3;
    static constexpr int longTapDelayMs = 300;
};

} // namespace pyrix
