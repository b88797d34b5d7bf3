/*
 * Updates the held-key set from key events; an auto-repeat release is reported as dropped and
 * leaves the key held.
 */
#include "engine/widget/held_keys.h"

#include <QKeyEvent>

namespace pyrix {

bool HeldKeys::apply(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyRelease) {
        if (event.isAutoRepeat()) {
            return false;
        }
        keys_.remove(event.key());
    } else if (event.type() == QEvent::KeyPress && event.key() != 0 && event.key() != Qt::Key_unknown) {
        keys_.insert(event.key());
    }
    return true;
}

} // namespace pyrix
