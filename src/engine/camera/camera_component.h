#pragma once

#include "engine/components/core/component.h"

#include <memory>
#include <vector>

namespace pyrix {

class MaxViewport;
class Viewfinder;
class World;

// Draws a world through a viewport (where on the canvas) and a viewfinder
// (where in the world). The camera is the game's last child, so whatever it
// shows lies above the game's own components.
class CameraComponent : public Component {
public:
    // Cameras may show worlds that hold cameras; this bounds the nesting.
    static constexpr std::size_t maxCamerasDeep = 8;

    CameraComponent();
    ~CameraComponent() override;

    MaxViewport& viewport() { return *viewport_; }
    Viewfinder& viewfinder() { return *viewfinder_; }
    Component& backdrop() { return *backdrop_; }
    // The world is a reference, not a child: the game owns it.
    World* world() const { return world_; }
    void setWorld(World* world) { world_ = world; }

    void renderTree(QPainter& canvas) override;
    bool componentsAtLocation(const Vec2& location, std::vector<Vec2>& trace, const LocationTransform& transform,
                              const LocationCheck& check, const Visitor& visit) override;

    // The cameras whose world is being drawn or hit-tested right now, outermost first.
    static const std::vector<CameraComponent*>& currentCameras() { return currentCameras_; }

private:
    bool showsWorld() const;

    std::shared_ptr<Component> backdrop_;
    std::shared_ptr<MaxViewport> viewport_;
    std::shared_ptr<Viewfinder> viewfinder_;
    World* world_ = nullptr;
    static std::vector<CameraComponent*> currentCameras_;
};

} // namespace pyrix
