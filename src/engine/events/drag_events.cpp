/*
 * Formats the drag events as text for logging.
 */
#include "engine/events/drag_events.h"

namespace pyrix {

// The start event spells its id label "pointedId"; logs that parse these lines rely on it.
QString DragStartEvent::toString() const
{
    return describe(QLatin1String("DragStartEvent"), QLatin1String("pointedId"));
}

QString DragUpdateEvent::toString() const
{
    // The current position is reported as both the device and the canvas position. The delta is
    // localDelta, which outside a delivery is the movement in canvas coordinates.
    return QStringLiteral("DragUpdateEvent(devicePosition: %1, canvasPosition: %2, delta: %3, pointerId: %4, "
                          "timestamp: %5)")
        .arg(deviceStartPosition().toStringWithMaxPrecision(), canvasStartPosition().toStringWithMaxPrecision(),
             localDelta().toStringWithMaxPrecision(), QString::number(pointerId), QString::number(timestamp));
}

QString DragEndEvent::toString() const
{
    // Shows the release velocity in pixels per second.
    return QStringLiteral("DragEndEvent(pointerId: %1, velocity: %2)")
        .arg(QString::number(pointerId), velocity.toStringWithMaxPrecision());
}

// Only the drag id is known for a cancelled drag.
QString DragCancelEvent::toString() const { return QStringLiteral("DragCancelEvent(pointerId: %1)").arg(pointerId); }

} // namespace pyrix
