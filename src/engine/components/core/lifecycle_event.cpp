/*
 * Renders a lifecycle event as readable text naming its kind, child and parent.
 */
#include "engine/components/core/lifecycle_event.h"

namespace pyrix {

namespace {
QString kindName(LifecycleEventKind kind)
{
    switch (kind) {
    case LifecycleEventKind::add:
        return QStringLiteral("add");
    case LifecycleEventKind::remove:
        return QStringLiteral("remove");
    case LifecycleEventKind::move:
        return QStringLiteral("move");
    case LifecycleEventKind::unknown:
        break;
    }
    // Any kind value outside the three named ones prints as unknown.
    return QStringLiteral("unknown");
}

QString describe(const ComponentPtr& component)
{
    // Cancelled records have null pointers, printed as null.
    return component ? component->toString() : QStringLiteral("null");
}
} // namespace

QString LifecycleEvent::toString() const
{
    return QStringLiteral("LifecycleEvent.%1(child: %2, parent: %3)")
        .arg(kindName(kind), describe(child), describe(parent));
}

} // namespace pyrix
