/*
 * A board tile that holds its fruit kind, grid cell and picture. moveTo sets a target, update
 * glides toward it at kSpeed each frame, and render draws the scaled picture centred on the
 * origin, with a translucent disc when the tile is selected.
 */
#include "games/visual_skills/animal_link/components/animal_tile.h"

#include <QPainter>

namespace animal_link {

AnimalTile::AnimalTile(AnimalType type, const pyrix::Vec2& position, const pyrix::Vec2& size,
                       const pyrix::Vec2& gridPosition)
    : PositionComponent(Options{.position = position, .size = size}), type(type), gridPosition(gridPosition)
{
}

void AnimalTile::setPicture(const QImage& picture)
{
    // A null picture is ignored, and any earlier picture is kept.
    if (picture.isNull())
        return;
    image = picture;
    drawn_.setSource(picture);
}

void AnimalTile::moveTo(const pyrix::Vec2& target)
{
    targetPosition = target;
    isMoving = true;
}

void AnimalTile::update(double dt)
{
    if (!isMoving || !targetPosition)
        return;
    const pyrix::Vec2 d = *targetPosition - position();
    const double distance = d.length();
    // The step is d scaled to kSpeed·dt: at dt 0.016 and 100 px away, it is 8 px. Within kSnap, or
    // when a step would overshoot, the tile lands exactly on the target and stops moving.
    if (distance > kSnap) {
        const pyrix::Vec2 step = d * (kSpeed * dt / distance);
        if (step.length() < distance) {
            setPosition(position() + step);
            return;
        }
    }
    setPosition(*targetPosition);
    isMoving = false;
    targetPosition.reset();
}

void AnimalTile::render(QPainter& canvas)
{
    if (!image)
        return;
    const double w = size().x();
    const double h = size().y();
    // The position is the centre: the box is drawn around the origin.
    drawn_.draw(canvas, QRectF(-w / 2, -h / 2, w, h));
    // The disc's radius is half the width, so it covers the cell's width.
    if (isSelected) {
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(QColor::fromRgba(kSelection));
        canvas.drawEllipse(QPointF(0, 0), w / 2, w / 2);
    }
}

} // namespace animal_link
