/*
 * Pairs a window point with its canvas point for whole-game detectors, working each one out only
 * when first asked for and then keeping it. PositionInfo holds the game and the window point and
 * builds its EventPosition on the first read, and that EventPosition maps to canvas space only on
 * the first widget() call. The tap and hover info types add nothing but their names.
 */
#pragma once

#include "engine/events/event.h"

#include <optional>

namespace pyrix {

// A point both in window coordinates and in game-view (canvas) coordinates.
class EventPosition {
public:
    EventPosition(const Vec2& global, const GlobalToCanvas* toCanvas) : global_(global), toCanvas_(toCanvas) {}
    const Vec2& global() const { return global_; }
    const Vec2& widget() const
    {
        // The mapping is held by pointer, not copied, so whatever it points to must still exist at
        // the first widget() read; a null pointer or an empty function leaves the point unchanged.
        if (!widget_) {
            widget_.emplace(mapToCanvas(toCanvas_, global_));
        }
        return *widget_;
    }

private:
    Vec2 global_;
    const GlobalToCanvas* toCanvas_;
    mutable std::optional<Vec2> widget_;
};

// What whole-game detectors receive: no hit test, no propagation.
class PositionInfo {
public:
    PositionInfo(ComponentTreeRoot& game, const Vec2& globalPosition, const GlobalToCanvas* toCanvas = nullptr)
        : currentGame_(game), globalPosition_(globalPosition), toCanvas_(toCanvas)
    {
    }
    virtual ~PositionInfo() = default;

    ComponentTreeRoot& currentGame() const { return currentGame_; }
    const Vec2& globalPosition() const { return globalPosition_; }
    const EventPosition& eventPosition() const
    {
        // Built once and reused, so repeated reads share one cached canvas point.
        if (!eventPosition_) {
            eventPosition_.emplace(globalPosition_, toCanvas_);
        }
        return *eventPosition_;
    }

private:
    ComponentTreeRoot& currentGame_;
    Vec2 globalPosition_;
    const GlobalToCanvas* toCanvas_;
    mutable std::optional<EventPosition> eventPosition_;
};

class TapDownInfo : public PositionInfo {
public:
    using PositionInfo::PositionInfo;
};

class TapUpInfo : public PositionInfo {
public:
    using PositionInfo::PositionInfo;
};

class PointerHoverInfo : public PositionInfo {
public:
    using PositionInfo::PositionInfo;
};

} // namespace pyrix
