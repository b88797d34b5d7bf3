/*
 * Holds a camera viewport's size, which falls back lazily to the game's canvas size. Each time the
 * size is set, the camera's viewfinder is told so it can recentre. MaxViewport keeps its size
 * equal to the canvas, both on load and on every game resize.
 */
#include "engine/camera/viewport.h"

#include "engine/camera/camera_component.h"
#include "engine/camera/viewfinder.h"
#include "engine/components/core/component_tree_root.h"

#include <QPainter>

namespace pyrix {

Viewport::Viewport() = default;

CameraComponent* Viewport::camera() const { return dynamic_cast<CameraComponent*>(parent()); }

const Vec2& Viewport::size()
{
    if (!sizeSet_) {
        CameraComponent* owner = camera();
        // Only a camera that sits directly under a tree root supplies a fallback; otherwise the
        // size stays as constructed and unset.
        ComponentTreeRoot* game = owner && owner->parent() ? owner->parent()->asTreeRoot() : nullptr;
        if (game) {
            setSize(game->canvasSize());
        }
    }
    return size_;
}

void Viewport::setSize(const Vec2& size)
{
    size_.setFrom(size);
    sizeSet_ = true;
    if (CameraComponent* owner = camera()) {
        owner->viewfinder().onViewportResize();
    }
}

std::optional<Vec2> Viewport::parentToLocal(const Vec2& point) const
{
    // Subtracts the anchored corner. With a centre anchor, position (300,300) and size 200x100,
    // the point (300,300) maps to (100,50).
    return Vec2{point.x() - position_.x() + anchor_.x() * size_.x(), point.y() - position_.y() + anchor_.y() * size_.y()};
}

void Viewport::transformCanvas(QPainter& canvas) const { canvas.setTransform(transform_.toQTransform(), true); }

std::optional<QFuture<void>> MaxViewport::onLoad()
{
    if (ComponentTreeRoot* game = findGame(); game && game->hasCanvasSize()) {
        setSize(game->canvasSize());
    }
    return std::nullopt;
}

void MaxViewport::onGameResize(const Vec2& size)
{
    setSize(size);
    Viewport::onGameResize(size);
}

} // namespace pyrix
