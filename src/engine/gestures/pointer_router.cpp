/*
 * Routes each raw pointer report through a per-pointer record in pointers_. pointerDown picks the
 * recognisers the game has at that moment and starts the press either as a tap or, in a drag-only
 * game, directly as a drag. pointerMove turns a tap into a drag once the press leaves the slop.
 * pointerUp and pointerCancel remove the record before telling any handler. The dispatchers and
 * the tap detector are looked up again through liveGame() on every use, and long taps need the
 * host to call pollTimers() once msUntilNextTimer() has run out.
 */
#include "engine/gestures/pointer_router.h"

#include "engine/components/core/component_tree_root.h"
#include "engine/components/mixins/mouse_movement_detector.h"
#include "engine/components/mixins/tap_detector.h"
#include "engine/events/position_info.h"
#include "engine/gestures/dispatcher_keys.h"
#include "engine/gestures/input_dispatchers.h"
#include "engine/gestures/multi_drag_dispatcher.h"
#include "engine/gestures/multi_tap_dispatcher.h"
#include "engine/gestures/pyrix_drag_adapter.h"
#include "engine/gestures/tap_config.h"

#include <chrono>
#include <vector>

namespace pyrix {

namespace {
// Milliseconds of a monotonic clock; only differences between two readings are used, in downTime
// waits and velocity spans.
qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

template <typename Dispatcher>
std::shared_ptr<Dispatcher> mountedDispatcher(ComponentTreeRoot* game, const ComponentKey& key)
{
    if (!game) {
        return nullptr;
    }
    // A null game, a key entry of another type, and a dispatcher that is no longer mounted all
    // give null, so callers test a single pointer.
    auto dispatcher = std::dynamic_pointer_cast<Dispatcher>(game->findByKey(key));
    return dispatcher && dispatcher->isMounted() ? dispatcher : nullptr;
}
} // namespace

// Every handler below may re-enter the router (a dialog that opens under the
// pointer cancels every press), so no reference into pointers_ is held across
// a handler call: the pointer is looked up again afterwards.

PointerRouter::PointerRouter() : clock_(steadyMilliseconds) {}

// Destroying the router cancels every live press, so no dispatcher is left with a tap or drag that
// will never end.
PointerRouter::~PointerRouter() { cancelAll(); }

// An empty clock falls back to the steady clock, so clock_() can always be called.
void PointerRouter::setClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(steadyMilliseconds); }

void PointerRouter::setGame(const std::shared_ptr<ComponentTreeRoot>& game)
{
    // Setting the same game again keeps its presses. Any other value cancels them first, while
    // game_ still points at the old game, so the cancels reach the old game's handlers.
    if (game == game_.lock()) {
        return;
    }
    cancelAll();
    game_ = game;
    if (game) {
        installInputDispatchers(*game);
    }
}

// The public operations hold the game for their whole run, so the raw pointer
// stays good even when a handler drops the game's last other owner.
ComponentTreeRoot* PointerRouter::liveGame() const
{
    ComponentTreeRoot* game = game_.lock().get();
    // A game that is unmounted or removed counts as absent, so nothing is recognised for it or
    // delivered to it.
    return game && game->isMounted() && !game->isRemoved() ? game : nullptr;
}

std::shared_ptr<MultiTapDispatcher> PointerRouter::tapDispatcher() const
{
    return mountedDispatcher<MultiTapDispatcher>(liveGame(), MultiTapDispatcherKey);
}

std::shared_ptr<MultiDragDispatcher> PointerRouter::dragDispatcher() const
{
    return mountedDispatcher<MultiDragDispatcher>(liveGame(), MultiDragDispatcherKey);
}

// Only the root itself is tested for the tap mixin.
TapDetector* PointerRouter::tapDetector() const { return dynamic_cast<TapDetector*>(liveGame()); }

PointerRouter::Gestures PointerRouter::gestures() const
{
    Gestures g;
    g.gameTaps = tapDetector() != nullptr;
    g.multiTap = tapDispatcher() != nullptr;
    g.multiDrag = dragDispatcher() != nullptr;
    return g;
}

bool PointerRouter::wantsHover() const { return dynamic_cast<MouseMovementDetector*>(liveGame()) != nullptr; }

PointerRouter::Pointer* PointerRouter::find(int pointerId)
{
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Calling pointerDown for an id that is already tracked cancels the earlier press first, so one id
// never carries two presses.
void PointerRouter::pointerDown(int pointerId, const Vec2& globalPosition, PointerDeviceKind kind)
{
    const std::shared_ptr<ComponentTreeRoot> hold = game_.lock();
    if (isTracking(pointerId)) {
        pointerCancel(pointerId);
    }
    const Gestures g = gestures();
    // With no recogniser at all, the press is not recorded, and its moves, up and cancel are then
    // ignored.
    if (!g.any()) {
        return;
    }
    const qint64 now = clock_();
    // pointerCancel above erased any earlier record, so this one starts from defaults: no drag,
    // pastSlop and longTapSent false, and an empty velocity tracker.
    Pointer& p = pointers_[pointerId];
    p.kind = kind;
    p.downPosition = globalPosition;
    p.lastPosition = globalPosition;
    p.downTime = now;
    p.multiTap = g.multiTap;
    p.gameTaps = g.gameTaps;
    p.tapAlive = g.taps();
    p.velocity.addPosition(now, globalPosition);

    if (g.gameTaps) {
        TapDownInfo info(*hold, globalPosition, &toCanvas_);
        tapDetector()->onTapDown(info);
        // A handler may have cancelled this pointer by re-entering the router; stopping here keeps
        // later recognisers from seeing a down that gets no up or cancel.
        if (!isTracking(pointerId)) {
            return;
        }
    }
    if (g.multiTap) {
        if (auto dispatcher = tapDispatcher()) {
            dispatcher->handleTapDown(pointerId, globalPosition, kind, &toCanvas_);
        }
        if (!isTracking(pointerId)) {
            return;
        }
    }
    // Games with taps defer the drag to pointerMove past the slop; drag-only games start it at the
    // press.
    if (g.multiDrag && !g.taps()) {
        startDrag(pointerId);
    }
}

bool PointerRouter::startDrag(int pointerId)
{
    auto dispatcher = dragDispatcher();
    Pointer* p = find(pointerId);
    // With no mounted drag dispatcher, no drag starts and the result only tells whether the
    // pointer still exists.
    if (!dispatcher || !p) {
        return p != nullptr;
    }
    auto adapter = std::make_shared<PyrixDragAdapter>(std::move(dispatcher));
    // The adapter is stored before start(), so a cancel that re-enters during handleDragStart
    // finds it and sends the matching drag cancel.
    p->drag = adapter;
    adapter->start(p->downPosition, PointerDeviceKind::unknown, &toCanvas_);
    return isTracking(pointerId);
}

void PointerRouter::pointerMove(int pointerId, const Vec2& globalPosition)
{
    const std::shared_ptr<ComponentTreeRoot> hold = game_.lock();
    Pointer* p = find(pointerId);
    // A report at the last position is dropped, so no zero-length update or duplicate velocity
    // sample is made.
    if (!p || p->lastPosition == globalPosition) {
        return;
    }
    const qint64 now = clock_();
    p->velocity.addPosition(now, globalPosition);
    const Vec2 previous = p->lastPosition;
    p->lastPosition = globalPosition;

    // The slop is measured from the press point, not the last move: with slop 10, a press at (0,0)
    // that moves to (6,0) and then (12,0) crosses at the second move. pastSlop keeps this from
    // running again for the press.
    if (!p->pastSlop && p->downPosition.distanceTo(globalPosition) > slop_) {
        p->pastSlop = true;
        if (p->tapAlive) {
            p->tapAlive = false;
            // cancelTaps may re-enter and cancel this pointer, so the pointer is looked up again
            // before use.
            cancelTaps(pointerId, p->multiTap, p->gameTaps);
            p = find(pointerId);
            if (!p) {
                return;
            }
        }
        if (!p->drag) {
            // startDrag is false only when the pointer vanished during handleDragStart.
            if (!startDrag(pointerId)) {
                return;
            }
            p = find(pointerId);
            if (p->drag) {
                // Nothing of the way from the press is lost to the slop.
                auto adapter = p->drag;
                // For a press at (0,0) now at (12,0), this first update carries a movement of
                // (12,0).
                adapter->update(globalPosition, globalPosition - p->downPosition, now, &toCanvas_);
            }
            // This move was already fully delivered, so the step update below is skipped.
            return;
        }
    }
    if (p->drag) {
        auto adapter = p->drag;
        // Later moves carry only the step since the previous report.
        adapter->update(globalPosition, globalPosition - previous, now, &toCanvas_);
    }
}

void PointerRouter::pointerUp(int pointerId, const Vec2& globalPosition)
{
    const std::shared_ptr<ComponentTreeRoot> hold = game_.lock();
    // A release away from the last reported point moves there first.
    pointerMove(pointerId, globalPosition);
    // Extracting first means re-entrant handlers see the pointer as gone and cannot end it twice;
    // the move above may already have cancelled it, leaving the node empty.
    auto node = pointers_.extract(pointerId);
    if (node.empty()) {
        return;
    }
    const Pointer p = std::move(node.mapped());
    if (p.drag) {
        // A pointer that rested more than VelocityTracker::restMs before lifting ends its drag
        // with zero velocity.
        p.drag->end(p.velocity.velocityAt(clock_()));
        return;
    }
    // A tap that died at the slop with no drag to follow ends without any call.
    if (!p.tapAlive) {
        return;
    }
    // The game hears the up first, as it heard the down first.
    if (p.gameTaps) {
        // The flag records that the game had taps at the down; the detector is looked up again
        // because it may be gone now.
        if (TapDetector* detector = tapDetector()) {
            TapUpInfo info(*hold, globalPosition, &toCanvas_);
            detector->onTapUp(info);
            detector->onTap();
        }
    }
    if (p.multiTap) {
        if (auto dispatcher = tapDispatcher()) {
            dispatcher->handleTapUp(pointerId, globalPosition, p.kind, &toCanvas_);
        }
    }
}

void PointerRouter::pointerCancel(int pointerId)
{
    const std::shared_ptr<ComponentTreeRoot> hold = game_.lock();
    auto node = pointers_.extract(pointerId);
    if (node.empty()) {
        return;
    }
    const Pointer p = std::move(node.mapped());
    // At most one branch runs, because tapAlive is always cleared before a drag starts.
    if (p.tapAlive) {
        cancelTaps(pointerId, p.multiTap, p.gameTaps);
    }
    if (p.drag) {
        p.drag->cancel();
    }
}

void PointerRouter::cancelAll()
{
    // The ids are copied first because each pointerCancel erases from pointers_ and its handlers
    // may change the map. A pointer pressed by a handler during the loop is not in ids and stays
    // tracked.
    std::vector<int> ids;
    ids.reserve(pointers_.size());
    for (const auto& entry : pointers_) {
        ids.push_back(entry.first);
    }
    for (int id : ids) {
        pointerCancel(id);
    }
}

void PointerRouter::cancelTaps(int pointerId, bool multiTap, bool gameTaps)
{
    // The tap dispatcher hears the cancel before the game, the reverse of the order used for down
    // and up.
    if (multiTap) {
        if (auto dispatcher = tapDispatcher()) {
            dispatcher->handleTapCancel(pointerId);
        }
    }
    if (gameTaps) {
        if (TapDetector* detector = tapDetector()) {
            detector->onTapCancel();
        }
    }
}

void PointerRouter::hover(const Vec2& globalPosition)
{
    const std::shared_ptr<ComponentTreeRoot> hold = game_.lock();
    // Hover keeps no per-pointer state and goes only to a live root that is a
    // MouseMovementDetector.
    auto* detector = dynamic_cast<MouseMovementDetector*>(liveGame());
    if (!detector) {
        return;
    }
    PointerHoverInfo info(*hold, globalPosition, &toCanvas_);
    detector->onMouseMove(info);
}

void PointerRouter::pollTimers()
{
    const std::shared_ptr<ComponentTreeRoot> hold = game_.lock();
    const qint64 now = clock_();
    std::vector<int> due;
    for (const auto& [id, p] : pointers_) {
        // Only tap-dispatcher presses get long taps. A press at 1000 ms polled at 1299 is not due,
        // and at 1300 it is.
        if (p.tapAlive && p.multiTap && !p.longTapSent && now - p.downTime >= TapConfig::longTapDelayMs) {
            due.push_back(id);
        }
    }
    for (int id : due) {
        // Handlers for earlier ids may have cancelled or ended this pointer, so it is looked up
        // again.
        Pointer* p = find(id);
        if (!p || !p->tapAlive) {
            continue;
        }
        // The flag is set before the handler, so a re-entrant poll sends at most one long tap per
        // press.
        p->longTapSent = true;
        const Vec2 position = p->lastPosition;
        const PointerDeviceKind kind = p->kind;
        if (auto dispatcher = tapDispatcher()) {
            dispatcher->handleLongTapDown(id, position, kind, &toCanvas_);
        }
    }
}

std::optional<qint64> PointerRouter::msUntilNextTimer() const
{
    std::optional<qint64> next;
    const qint64 now = clock_();
    for (const auto& [id, p] : pointers_) {
        if (p.tapAlive && p.multiTap && !p.longTapSent) {
            // For a press at 1000 ms with now at 1120, the wait is 180; an overdue press gives 0,
            // and no pending press gives an empty result.
            const qint64 wait = std::max<qint64>(0, p.downTime + TapConfig::longTapDelayMs - now);
            next = next ? std::min(*next, wait) : wait;
        }
    }
    return next;
}

} // namespace pyrix
