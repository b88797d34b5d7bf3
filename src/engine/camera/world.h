#pragma once

#include "engine/components/core/component.h"

namespace pyrix {

// The root of what a camera shows. It is a child of the game (so it is updated
// and mounted with it) but is drawn only through a camera, never by the game's
// own walk, or it would appear twice.
class World : public Component {
public:
    World() : Component(-2147483647) {}
    void renderTree(QPainter& canvas) override;
    void renderFromCamera(QPainter& canvas) { Component::renderTree(canvas); }
};

} // namespace pyrix
