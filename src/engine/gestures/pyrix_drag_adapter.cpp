/*
 * Carries one drag's start, updates, end and cancel to its drag dispatcher under a single id drawn
 * when the drag starts, so the dispatcher can tell drags of several pointers apart.
 */
#include "engine/gestures/pyrix_drag_adapter.h"

#include "engine/gestures/multi_drag_dispatcher.h"

#include <atomic>

namespace pyrix {

namespace {
// Process-wide, so two games never share a drag id.
std::atomic<int> nextDragId{0};
} // namespace

PyrixDragAdapter::PyrixDragAdapter(std::shared_ptr<MultiDragDispatcher> dispatcher)
    : dispatcher_(std::move(dispatcher))
{
}

void PyrixDragAdapter::start(const Vec2& globalPosition, PointerDeviceKind kind, const GlobalToCanvas* toCanvas)
{
    // The atomic fetch_add gives each start a distinct id, even across threads; until start()
    // runs, dragId_ stays -1.
    dragId_ = nextDragId.fetch_add(1);
    dispatcher_->handleDragStart(dragId_, globalPosition, kind, toCanvas);
}

void PyrixDragAdapter::update(const Vec2& globalPosition, const Vec2& movement, qint64 timestamp,
                              const GlobalToCanvas* toCanvas)
{
    dispatcher_->handleDragUpdate(dragId_, globalPosition, movement, timestamp, toCanvas);
}

void PyrixDragAdapter::end(const Vec2& velocity) { dispatcher_->handleDragEnd(dragId_, velocity); }

void PyrixDragAdapter::cancel() { dispatcher_->handleDragCancel(dragId_); }

} // namespace pyrix
