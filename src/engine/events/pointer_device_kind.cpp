/*
 * Gives each pointer device kind its printed name, the enum's name prefixed with
 * "PointerDeviceKind.", for use in event descriptions.
 */
#include "engine/events/pointer_device_kind.h"

namespace pyrix {

QString toString(PointerDeviceKind kind)
{
    switch (kind) {
    case PointerDeviceKind::touch:
        return QStringLiteral("PointerDeviceKind.touch");
    case PointerDeviceKind::mouse:
        return QStringLiteral("PointerDeviceKind.mouse");
    case PointerDeviceKind::stylus:
        return QStringLiteral("PointerDeviceKind.stylus");
    case PointerDeviceKind::invertedStylus:
        return QStringLiteral("PointerDeviceKind.invertedStylus");
    case PointerDeviceKind::trackpad:
        return QStringLiteral("PointerDeviceKind.trackpad");
    // The unknown case breaks out to share the closing return, which also catches any value
    // outside the listed cases.
    case PointerDeviceKind::unknown:
        break;
    }
    return QStringLiteral("PointerDeviceKind.unknown");
}

} // namespace pyrix
