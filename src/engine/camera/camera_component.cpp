/*
 * Renders and hit-tests a camera's world in two coordinate steps: the viewport places the camera's
 * rectangle on the canvas, then the viewfinder maps into the world. A static stack records which
 * cameras are inside their world at any moment. Once maxCamerasDeep cameras are open, showsWorld
 * refuses the next one, which ends the nesting of worlds that contain cameras. RAII helpers pair
 * each push with a pop and each painter save with a restore, even when drawing or a hit test
 * throws.
 */
#include "engine/camera/camera_component.h"

#include "engine/camera/viewfinder.h"
#include "engine/camera/viewport.h"
#include "engine/camera/world.h"

#include <QPainter>

namespace pyrix {

std::vector<CameraComponent*> CameraComponent::currentCameras_;

namespace {
// Pops the camera again also when drawing or a hit test throws.
struct CurrentCamera {
    explicit CurrentCamera(std::vector<CameraComponent*>& list, CameraComponent* camera) : list(list)
    {
        list.push_back(camera);
    }
    ~CurrentCamera() { list.pop_back(); }
    std::vector<CameraComponent*>& list;
};

struct SavedPainter {
    explicit SavedPainter(QPainter& painter) : painter(painter) { painter.save(); }
    ~SavedPainter() { painter.restore(); }
    QPainter& painter;
};
} // namespace

CameraComponent::CameraComponent()
    : Component(2147483647), backdrop_(std::make_shared<Component>()), viewport_(std::make_shared<MaxViewport>()),
      viewfinder_(std::make_shared<Viewfinder>())
{
    // These are added as children so the backdrop, viewport and viewfinder load, resize and mount
    // along with the camera.
    add(backdrop_);
    add(viewport_);
    add(viewfinder_);
}

CameraComponent::~CameraComponent() = default;

bool CameraComponent::showsWorld() const
{
    // A camera is refused once maxCamerasDeep cameras are open, so a world that holds a camera
    // showing that same world stops at this depth.
    return world_ && world_->isMounted() && currentCameras_.size() < maxCamerasDeep;
}

void CameraComponent::renderTree(QPainter& canvas)
{
    SavedPainter outer(canvas);
    const Vec2& size = viewport_->size();
    const Vec2& position = viewport_->position();
    const Anchor& anchor = viewport_->anchor();
    // Moves the origin to the viewport's top-left corner. With a centre anchor and a 200x100
    // viewport at (300,300), the corner lands at (200,250).
    canvas.translate(position.x() - anchor.x() * size.x(), position.y() - anchor.y() * size.y());
    if (showsWorld()) {
        {
            SavedPainter inViewport(canvas);
            viewport_->transformCanvas(canvas);
            backdrop_->renderTree(canvas);
            {
                SavedPainter inWorld(canvas);
                // Only the world part is pushed, so the backdrop and the viewport's own children
                // are not counted as inside this camera.
                CurrentCamera current(currentCameras_, this);
                viewfinder_->transformCanvas(canvas);
                world_->renderFromCamera(canvas);
                viewfinder_->renderTree(canvas);
            }
            viewport_->renderTree(canvas);
        }
    }
}

bool CameraComponent::componentsAtLocation(const Vec2& location, std::vector<Vec2>& trace,
                                           const LocationTransform& transform, const LocationCheck& check,
                                           const Visitor& visit)
{
    trace.push_back(location);
    bool goOn = true;
    const std::optional<Vec2> inViewport = transform(*viewport_, location);
    if (inViewport) {
        goOn = viewport_->componentsAtLocation(*inViewport, trace, transform, check, visit);
    }
    // The viewport's children are tested first because they draw above the world. The world is
    // tested only if the point converts into the viewport.
    if (goOn && inViewport && showsWorld()) {
        CurrentCamera current(currentCameras_, this);
        if (const std::optional<Vec2> inWorld = transform(*viewfinder_, *inViewport)) {
            goOn = viewfinder_->componentsAtLocation(*inWorld, trace, transform, check, visit);
            if (goOn) {
                goOn = world_->componentsAtLocation(*inWorld, trace, transform, check, visit);
            }
        }
    }
    // The camera itself is checked against the unconverted location, after everything it shows.
    if (goOn && check(*this, location)) {
        goOn = visit(*this);
    }
    trace.pop_back();
    return goOn;
}

} // namespace pyrix
