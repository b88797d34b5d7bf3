#pragma once

#include "engine/components/core/component.h"

#include <QString>

namespace pyrix {

enum class LifecycleEventKind { unknown = 0, add = 1, remove = 2, move = 3 };

enum class LifecycleEventStatus { block, done };

// One queued change of the mounted tree. Records are recycled by the queue;
// a cancelled one is turned into unknown and dropped when next reached.
struct LifecycleEvent {
    LifecycleEventKind kind = LifecycleEventKind::unknown;
    ComponentPtr child;
    ComponentPtr parent;

    void dispose()
    {
        kind = LifecycleEventKind::unknown;
        child.reset();
        parent.reset();
    }
    QString toString() const;
};

} // namespace pyrix
