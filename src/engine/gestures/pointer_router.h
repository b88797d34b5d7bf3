#pragma once

#include "engine/events/event.h"
#include "engine/events/pointer_device_kind.h"
#include "engine/gestures/velocity_tracker.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace pyrix {

class ComponentTreeRoot;
class MultiDragDispatcher;
class MultiTapDispatcher;
class PyrixDragAdapter;
class TapDetector;

// Turns raw pointer reports (down, move, up, cancel, hover, in window
// coordinates) into the game's gestures, without any toolkit: per-pointer tap
// down, long-tap down, tap up and tap cancel for the tap dispatcher; drag
// start, updates, end and cancel for the drag dispatcher; whole-game taps for a
// TapDetector game and hover for a MouseMovementDetector one.
//
// A press is a tap until it moves beyond the slop; then its tap is cancelled
// and, if the game takes drags, a drag starts at the press point and gets the
// whole movement since the press. A game that takes drags but no taps starts
// its drags at the press. Only what the game has at the moment of a report is
// served: the dispatchers are looked up in the root game's key index.
//
// Time comes from an injectable clock (milliseconds); the host asks
// msUntilNextTimer() after each report and calls pollTimers() when it is due.
class PointerRouter {
public:
    using Clock = std::function<qint64()>;

    // The recognisers a game needs now.
    struct Gestures {
        bool gameTaps = false;  // TapDetector on the root
        bool multiTap = false;  // a mounted MultiTapDispatcher
        bool multiDrag = false; // a mounted MultiDragDispatcher
        bool any() const { return gameTaps || multiTap || multiDrag; }
        bool taps() const { return gameTaps || multiTap; }
    };

    static constexpr double defaultSlop = 10;

    PointerRouter();
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // Cancels every press of the former game first. A root game with the tap
    // or drag mixin gets its dispatchers here if it has none yet. The game is
    // not owned: once it is gone, nothing is delivered to it.
    void setGame(const std::shared_ptr<ComponentTreeRoot>& game);
    ComponentTreeRoot* game() const { return game_.lock().get(); }
    void setGlobalToCanvas(GlobalToCanvas toCanvas) { toCanvas_ = std::move(toCanvas); }
    void setClock(Clock clock);
    qint64 now() const { return clock_(); }
    void setSlop(double pixels) { slop_ = pixels; }
    double slop() const { return slop_; }

    Gestures gestures() const;
    bool wantsHover() const;

    void pointerDown(int pointerId, const Vec2& globalPosition, PointerDeviceKind kind = PointerDeviceKind::mouse);
    void pointerMove(int pointerId, const Vec2& globalPosition);
    void pointerUp(int pointerId, const Vec2& globalPosition);
    // The press's release is lost: its tap and drag are cancelled.
    void pointerCancel(int pointerId);
    void cancelAll();
    // The mouse moved over the game view with no button pressed.
    void hover(const Vec2& globalPosition);

    void pollTimers();
    std::optional<qint64> msUntilNextTimer() const;

    bool isTracking(int pointerId) const { return pointers_.count(pointerId) != 0; }
    int activePointerCount() const { return static_cast<int>(pointers_.size()); }

private:
    struct Pointer {
        PointerDeviceKind kind = PointerDeviceKind::unknown;
        Vec2 downPosition;
        Vec2 lastPosition;
        qint64 downTime = 0;
        bool multiTap = false;
        bool gameTaps = false;
        bool tapAlive = false;
        bool longTapSent = false;
        bool pastSlop = false;
        std::shared_ptr<PyrixDragAdapter> drag;
        VelocityTracker velocity;
    };

    // Null unless the game is there and mounted.
    ComponentTreeRoot* liveGame() const;
    std::shared_ptr<MultiTapDispatcher> tapDispatcher() const;
    std::shared_ptr<MultiDragDispatcher> dragDispatcher() const;
    TapDetector* tapDetector() const;
    Pointer* find(int pointerId);
    void cancelTaps(int pointerId, bool multiTap, bool gameTaps);
    // False when the pointer is gone once the handlers have run.
    bool startDrag(int pointerId);

    std::weak_ptr<ComponentTreeRoot> game_;
    GlobalToCanvas toCanvas_;
    Clock clock_;
    double slop_ = defaultSlop;
    std::map<int, Pointer> pointers_;
};

} // namespace pyrix
