#pragma once

namespace pyrix {

class TapDownInfo;
class TapUpInfo;

// Mixed into a game root that takes every tap on its view, without a hit test.
// A game that also mixes in TapCallbacks has two onTapDown overloads; it brings
// both into scope (using TapDetector::onTapDown; using TapCallbacks::onTapDown;)
// so that overriding one does not hide the other.
class TapDetector {
public:
    virtual ~TapDetector() = default;
    virtual void onTap() {}
    virtual void onTapDown(TapDownInfo& info) {}
    virtual void onTapUp(TapUpInfo& info) {}
    virtual void onTapCancel() {}
};

} // namespace pyrix
