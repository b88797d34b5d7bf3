#pragma once

class QWidget;

// Puts `child` inside `wrapper` edge to edge, the wrapper taking the child's
// size policy, so that a wrapper is exactly as large as what it wraps.
void wrapChild(QWidget* wrapper, QWidget* child);
