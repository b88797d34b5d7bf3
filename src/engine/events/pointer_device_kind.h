#pragma once

#include <QString>

namespace pyrix {

// What produced a pointer; unknown where the source tells nothing.
enum class PointerDeviceKind { touch, mouse, stylus, invertedStylus, trackpad, unknown };

QString toString(PointerDeviceKind kind);

} // namespace pyrix
