/*
 * A piece glides toward its target by kSpeed per second in update and stops exactly on it. It
 * renders the pair of its depth centred in its box, with the subclass's selection mark on top when
 * selected.
 */
#include "games/binocular_vision/stereoscopic_view/components/depth_piece.h"

namespace stereoscopic_view {

DepthPiece::DepthPiece(int depthIndex, const pyrix::Vec2& gridPosition, const pyrix::Vec2& position,
                       const pyrix::Vec2& size, std::shared_ptr<const DepthPictures> pictures)
    : PositionComponent(Options{.position = position, .size = size, .anchor = pyrix::Anchor::center}),
      gridPosition(gridPosition), depthIndex_(depthIndex), pictures_(std::move(pictures))
{
}

void DepthPiece::moveTo(const pyrix::Vec2& target)
{
    targetPosition = target;
    isMoving = true;
}

void DepthPiece::update(double dt)
{
    if (!isMoving || !targetPosition)
        return;
    const pyrix::Vec2 d = *targetPosition - position();
    const double distance = d.length();
    const double step = kSpeed * dt;
    // Snaps to the target when within 2 px or when this frame's step would reach it. At 500 px/s
    // and dt 0.016 the step is 8 px, so a piece 6 px away lands at once.
    if (distance > 2 && step < distance) {
        setPosition(position() + d * (step / distance));
        return;
    }
    setPosition(*targetPosition);
    isMoving = false;
    targetPosition.reset();
}

void DepthPiece::render(QPainter& canvas)
{
    if (!pictures_ || !pictures_->isLoaded())
        return;
    const double w = size().x();
    // The width is used for both coordinates, so the centre assumes a square box.
    pictures_->draw(canvas, QPointF(w / 2, w / 2), depthIndex_);
    if (isSelected)
        renderSelection(canvas, w);
}

} // namespace stereoscopic_view
