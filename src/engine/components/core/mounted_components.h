#pragma once

namespace pyrix {

// Components mounted now, in every game of the process. Every mount is matched
// by a removal, so once every game has been removed the count is back where it
// was; what is left counts components that went without their onRemove.
long mountedComponentCount();

namespace detail {
// Kept in step with the components' mounted state by the component tree.
void componentMounted();
void componentUnmounted();
} // namespace detail

} // namespace pyrix
