/*
 * Keeps the viewfinder's translation at the viewport point named by its anchor, so the world's
 * origin is drawn there. It also applies that transform to a painter.
 */
#include "engine/camera/viewfinder.h"

#include "engine/camera/camera_component.h"
#include "engine/camera/viewport.h"

#include <QPainter>

namespace pyrix {

CameraComponent* Viewfinder::camera() const { return dynamic_cast<CameraComponent*>(parent()); }

void Viewfinder::onViewportResize()
{
    CameraComponent* owner = camera();
    if (!owner || !owner->viewport().isSizeSet()) {
        return;
    }
    const Vec2& size = owner->viewport().size();
    // With the centre anchor, an 800x600 viewport puts the translation at (400,300).
    transform_.position().setValues(size.x() * anchor_.x(), size.y() * anchor_.y());
}

void Viewfinder::transformCanvas(QPainter& canvas) const { canvas.setTransform(transform_.toQTransform(), true); }

} // namespace pyrix
