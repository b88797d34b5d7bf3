#pragma once

#include <QSet>

class QKeyEvent;

namespace pyrix {

// The keys held down while the game view has the focus, kept by the view
// itself: X11 sends a release before every auto-repeated press, which would
// otherwise make a held key look released between repeats.
class HeldKeys {
public:
    // False for an event that must be dropped (an auto-repeat release).
    bool apply(const QKeyEvent& event);
    void release(int key) { keys_.remove(key); }
    void clear() { keys_.clear(); }
    const QSet<int>& keys() const { return keys_; }

private:
    QSet<int> keys_;
};

} // namespace pyrix
