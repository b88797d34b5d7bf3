#include "engine/events/tap_events.h"

namespace pyrix {

namespace {
QString positionEventText(const char* name, const PositionEvent& e, int pointerId, PointerDeviceKind kind)
{
    return QStringLiteral("%1(canvasPosition: %2, devicePosition: %3, pointerId: %4, deviceKind: %5)")
        .arg(QLatin1String(name), e.canvasPosition().toStringWithMaxPrecision(),
             e.devicePosition().toStringWithMaxPrecision(), QString::number(pointerId), toString(kind));
}
} // namespace

QString TapDownEvent::toString() const { return positionEventText("TapDownEvent", *this, pointerId, deviceKind); }

QString TapUpEvent::toString() const { return positionEventText("TapUpEvent", *this, pointerId, deviceKind); }

QString TapCancelEvent::toString() const { return QStringLiteral("TapCancelEvent(pointerId: %1)").arg(pointerId); }

} // namespace pyrix
