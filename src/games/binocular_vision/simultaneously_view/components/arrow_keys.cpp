/*
 * Turns arrow key presses and releases into the two movement flags a game reads each frame.
 */
#include "games/binocular_vision/simultaneously_view/components/arrow_keys.h"

#include <QKeyEvent>

namespace simultaneously_view {

void applyArrowKey(const QKeyEvent& event, bool& movingLeft, bool& movingRight)
{
    // Auto-repeat sends extra press and release pairs while a key is held; ignoring them keeps the
    // flag steady.
    if (event.isAutoRepeat())
        return;
    const bool down = event.type() == QEvent::KeyPress;
    if (event.key() == Qt::Key_Left)
        movingLeft = down;
    else if (event.key() == Qt::Key_Right)
        movingRight = down;
}

} // namespace simultaneously_view
