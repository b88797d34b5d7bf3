/*
 * Builds the printed form shared by pointer events, with both points at full precision, the
 * pointer id under a label the caller picks, and the device kind.
 */
#include "engine/events/pointer_position_event.h"

namespace pyrix {

QString PointerPositionEvent::describe(QLatin1String name, QLatin1String idLabel) const
{
    return QStringLiteral("%1(canvasPosition: %2, devicePosition: %3, %4: %5, deviceKind: %6)")
        .arg(name, canvasPosition().toStringWithMaxPrecision(), devicePosition().toStringWithMaxPrecision(),
             idLabel, QString::number(pointerId), pyrix::toString(deviceKind));
}

} // namespace pyrix
