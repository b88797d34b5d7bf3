#pragma once

#include "engine/events/event.h"
#include "engine/events/pointer_device_kind.h"

#include <memory>

namespace pyrix {

class MultiDragDispatcher;

// One drag as the pointer router sees it: it takes an engine drag id at the
// start and carries the rest of the drag to its dispatcher. It keeps the
// dispatcher alive, so a drag in progress survives the dispatcher's removal.
class PyrixDragAdapter {
public:
    explicit PyrixDragAdapter(std::shared_ptr<MultiDragDispatcher> dispatcher);

    void start(const Vec2& globalPosition, PointerDeviceKind kind = PointerDeviceKind::unknown,
               const GlobalToCanvas* toCanvas = nullptr);
    void update(const Vec2& globalPosition, const Vec2& movement, qint64 timestamp,
                const GlobalToCanvas* toCanvas = nullptr);
    void end(const Vec2& velocity);
    void cancel();

    int dragId() const { return dragId_; }

private:
    std::shared_ptr<MultiDragDispatcher> dispatcher_;
    int dragId_ = -1;
};

} // namespace pyrix
