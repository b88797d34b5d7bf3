#include "games/binocular_vision/stereoscopic_view/marble_link/components/marble.h"

#include <QPainter>

namespace marble_link {

double separation(MarbleDepth depth) { return 5.0 * int(depth); }

Marble::Marble(MarbleDepth depth, const pyrix::Vec2& gridPosition, const pyrix::Vec2& position,
               const pyrix::Vec2& size, std::shared_ptr<const stereoscopic_view::DepthPictures> pictures)
    : PositionComponent(Options{.position = position, .size = size, .anchor = pyrix::Anchor::center}),
      depth(depth),
      gridPosition(gridPosition),
      pictures_(std::move(pictures))
{
}

void Marble::moveTo(const pyrix::Vec2& target)
{
    targetPosition = target;
    isMoving = true;
}

void Marble::update(double dt)
{
    if (!isMoving || !targetPosition)
        return;
    const pyrix::Vec2 d = *targetPosition - position();
    const double distance = d.length();
    const double step = kSpeed * dt;
    if (distance > 2 && step < distance) {
        setPosition(position() + d * (step / distance));
        return;
    }
    setPosition(*targetPosition);
    isMoving = false;
    targetPosition.reset();
}

void Marble::render(QPainter& canvas)
{
    if (!pictures_ || !pictures_->isLoaded())
        return;
    const double w = size().x();
    pictures_->draw(canvas, QPointF(w / 2, w / 2), int(depth));
    if (isSelected) {
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setPen(QPen(QColor::fromRgba(0xFF000000), 1));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawEllipse(QPointF(w / 2, w / 2), w / 2, w / 2);
    }
}

} // namespace marble_link
