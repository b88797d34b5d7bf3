#pragma once

#include "engine/components/core/component.h"

namespace pyrix::detail {

// A dispatcher is a child of its root game, so a record that owned the root
// would keep the whole game alive for good; the root is held without owning it.
inline ComponentPtr holdForRecord(Component& component)
{
    if (!component.parent() && component.asTreeRoot()) {
        return ComponentPtr(ComponentPtr(), &component);
    }
    return component.shared_from_this();
}

} // namespace pyrix::detail
