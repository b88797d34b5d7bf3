#pragma once

#include <QSet>

class QKeyEvent;

namespace pyrix {

// Mixed into a game root that takes key events together with the keys held at that moment.
class KeyboardEvents {
public:
    virtual ~KeyboardEvents() = default;
    // Whether the event was handled.
    virtual bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) { return false; }
};

} // namespace pyrix
