/*
 * Draws the draggable frame as an unfilled square outline whose stroke colour follows the game's
 * flash phase.
 */
#include "games/binocular_vision/simultaneously_view/animal_frame/components/frame_component.h"

#include "engine/rendering/paint_scope.h"
#include "games/binocular_vision/simultaneously_view/animal_frame/animal_frame_game.h"

#include <QPainter>

namespace animal_frame {

FrameComponent::FrameComponent(const pyrix::Vec2& position)
    : FlashComponentMixin(position, pyrix::Vec2(kSide, kSide), pyrix::Anchor::center)
{
}

void FrameComponent::render(QPainter& canvas)
{
    // Chosen again on every render from game().flashPhase, so the stored pointer names the paint
    // last drawn with.
    paint = game().flashPhase ? &blueStrokePaint : &redStrokePaint;
    const pyrix::PaintScope scope(canvas, *paint);
    // No brush, so only the outline shows and the inside stays clear.
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(QRectF(0, 0, size().x(), size().y()));
}

} // namespace animal_frame
