#pragma once

#include <QString>
#include <functional>

namespace random_dot {

// What a random-dot fusion game tells its screen: an answer was judged (true
// when right), and status texts (a notice request asks for a dialog).
struct FusionCallbacks {
    std::function<void(bool right)> onResult;
    std::function<void(const QString& text)> onStateChanged;
};

} // namespace random_dot
