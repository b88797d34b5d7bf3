/*
 * Prints tap events: down and up through the shared pointer description under their own names, and
 * a cancel, which has no point, by its pointer id alone.
 */
#include "engine/events/tap_events.h"

namespace pyrix {

QString TapDownEvent::toString() const { return describe(QLatin1String("TapDownEvent")); }

QString TapUpEvent::toString() const { return describe(QLatin1String("TapUpEvent")); }

QString TapCancelEvent::toString() const { return QStringLiteral("TapCancelEvent(pointerId: %1)").arg(pointerId); }

} // namespace pyrix
