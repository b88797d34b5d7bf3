#pragma once

namespace pyrix {

class TapDownEvent;
class TapUpEvent;
class TapCancelEvent;

// Mixed into a component (or a game root) that takes taps at points inside it.
// The root sees the mixin on every component it mounts (onComponentMounted),
// so no registration is needed. Handlers do nothing by default; their result
// is not used.
class TapCallbacks {
public:
    virtual ~TapCallbacks() = default;
    virtual bool onTapDown(TapDownEvent& event) { return true; }
    virtual bool onLongTapDown(TapDownEvent& event) { return true; }
    virtual bool onTapUp(TapUpEvent& event) { return true; }
    virtual bool onTapCancel(TapCancelEvent& event) { return true; }
};

} // namespace pyrix
