#pragma once

#include "engine/geometry/vec2.h"

#include <functional>

namespace pyrix {

class Component;
class ComponentTreeRoot;

// How a game view maps window points (the "global" space) onto its canvas.
// No mapping means the two coincide.
using GlobalToCanvas = std::function<Vec2(const Vec2&)>;

inline Vec2 mapToCanvas(const GlobalToCanvas* toCanvas, const Vec2& global)
{
    return toCanvas && *toCanvas ? (*toCanvas)(global) : global;
}

// Base of the engine's input events.
class Event {
public:
    virtual ~Event() = default;
    // Whether a delivery goes on to the next component under the point; each
    // delivery sets it before calling a handler, which may change it.
    bool continuePropagation = false;
};

// An event that happens at a place in a game's component tree.
class LocationContextEvent : public Event {
public:
    explicit LocationContextEvent(ComponentTreeRoot& game) : game_(game) {}
    ComponentTreeRoot& game() const { return game_; }

protected:
    // The visitor of a delivery to the components of kind T: the others are
    // passed over, and after a handler the walk goes on only while
    // continuePropagation is set.
    template <typename T, typename Handler>
    auto deliveringTo(bool deliverToAll, Handler& handler)
    {
        return [this, deliverToAll, &handler](Component& candidate) {
            T* target = dynamic_cast<T*>(&candidate);
            if (!target) {
                return true;
            }
            continuePropagation = deliverToAll;
            handler(*target, candidate);
            return continuePropagation;
        };
    }

private:
    ComponentTreeRoot& game_;
};

} // namespace pyrix
