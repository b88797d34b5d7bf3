#pragma once

namespace pyrix {

class DragStartEvent;
class DragUpdateEvent;
class DragEndEvent;
class DragCancelEvent;

// Mixed into a component (or a game root) that takes drags starting inside it.
// The root sees the mixin on every component it mounts (onComponentMounted).
// Handlers do nothing by default, except that a cancelled drag counts as one
// ended with no velocity, so a component that only overrides onDragEnd still
// lets go of a drag whose release was lost.
class DragCallbacks {
public:
    virtual ~DragCallbacks() = default;
    virtual bool onDragStart(DragStartEvent& event) { return true; }
    virtual bool onDragUpdate(DragUpdateEvent& event) { return true; }
    virtual bool onDragEnd(DragEndEvent& event) { return true; }
    virtual bool onDragCancel(DragCancelEvent& event);
};

} // namespace pyrix
