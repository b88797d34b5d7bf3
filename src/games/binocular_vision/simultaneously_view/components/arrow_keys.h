#pragma once

class QKeyEvent;

namespace simultaneously_view {

// The movement flags of the games steered with ← and →: a press sets its
// flag, the release clears it; repeats and other keys change nothing.
void applyArrowKey(const QKeyEvent& event, bool& movingLeft, bool& movingRight);

} // namespace simultaneously_view
