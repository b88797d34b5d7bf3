#pragma once

namespace pyrix {

class DragStartEvent;
class DragUpdateEvent;
class DragEndEvent;
class DragCancelEvent;

// Mixed into a component (or a game root) that takes drags starting inside it.
// The root sees the mixin on every component it mounts (onComponentMounted).
// Handlers do nothing by default; the drag input decides what a cancel means.
class DragCallbacks {
public:
    virtual ~DragCallbacks() = default;
    virtual bool onDragStart(DragStartEvent& event) { return true; }
    virtual bool onDragUpdate(DragUpdateEvent& event) { return true; }
    virtual bool onDragEnd(DragEndEvent& event) { return true; }
    virtual bool onDragCancel(DragCancelEvent& event) { return true; }
};

} // namespace pyrix
