/*
 * A draggable tile of a picture cut into a gridSize × gridSize grid. setPicture copies this tile's
 * own cell out of the shared picture, and render draws that cell over the component's box with a 2
 * px border whose colour tells a placed tile from a loose one. The game moves the tile by its
 * position and asks isNearTarget on release. snapToTarget then puts the tile exactly on its target
 * and marks it placed, and isInCorrectPosition needs both of these to be true.
 */
#include "games/visual_skills/puzzle/components/puzzle_piece.h"

#include <QPainter>

namespace puzzle {

PuzzlePiece::PuzzlePiece(QString imagePath, const pyrix::Vec2& gridPosition, const pyrix::Vec2& targetPosition,
                         int gridSize, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size}), imagePath(std::move(imagePath)),
      gridPosition(gridPosition), targetPosition(targetPosition), gridSize(gridSize)
{
}

void PuzzlePiece::setPicture(const QImage& picture)
{
    // Clearing first means a null picture or a grid below 1 leaves the tile blank instead of
    // showing a cell from an earlier picture.
    image_.setSource({});
    if (picture.isNull() || gridSize < 1)
        return;
    // Cells can be fractional. A 1000 × 750 picture on a 3 grid gives 333.33 × 250 cells, so tile
    // (2, 1) covers x 666.67–1000 and y 250–500, and toAlignedRect rounds that outward to whole
    // pixels.
    const double cellWidth = double(picture.width()) / gridSize;
    const double cellHeight = double(picture.height()) / gridSize;
    const QRectF cell(gridPosition.x() * cellWidth, gridPosition.y() * cellHeight, cellWidth, cellHeight);
    image_.setSource(picture.copy(cell.toAlignedRect()));
}

bool PuzzlePiece::containsPoint(const pyrix::Vec2& point) const
{
    const double dx = point.x() - position().x();
    const double dy = point.y() - position().y();
    return dx >= 0 && dx <= size().x() && dy >= 0 && dy <= size().y();
}

// Compares top-left corners. With kSnapDistance 20, a tile dropped 12 px right and 16 px down is
// exactly 20 away and does not snap.
bool PuzzlePiece::isNearTarget() const { return position().distanceTo(targetPosition) < kSnapDistance; }

void PuzzlePiece::snapToTarget()
{
    setPosition(targetPosition);
    placed = true;
}

bool PuzzlePiece::isInCorrectPosition() const
{
    // Exact equality holds after snapToTarget because it copies targetPosition. Dragging a snapped
    // tile away leaves placed set, so the position test is what catches that move.
    return placed && position().x() == targetPosition.x() && position().y() == targetPosition.y();
}

void PuzzlePiece::render(QPainter& canvas)
{
    // A tile without a picture draws nothing, not even its border.
    if (image_.isNull())
        return;
    image_.draw(canvas, QRectF(0, 0, size().x(), size().y()),
                QPen(QColor::fromRgba(placed ? kPlacedBorder : kLooseBorder), 2));
}

} // namespace puzzle
