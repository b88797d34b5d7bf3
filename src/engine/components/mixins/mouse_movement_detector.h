#pragma once

namespace pyrix {

class PointerHoverInfo;

// Mixed into a game root that follows the mouse while no button is pressed.
class MouseMovementDetector {
public:
    virtual ~MouseMovementDetector() = default;
    virtual void onMouseMove(PointerHoverInfo& info) {}
};

} // namespace pyrix
