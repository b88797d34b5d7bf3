#pragma once

#include <functional>
#include <vector>

namespace pyrix {

// Listeners called after every change of the object that owns the notifier.
// Listeners are attached once, when their owners are built, never per change.
class ChangeNotifier {
public:
    using Listener = std::function<void()>;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void notifyListeners() const
    {
        for (const Listener& listener : listeners_) {
            listener();
        }
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace pyrix
