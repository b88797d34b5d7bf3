/*
 * Keeps a component's look as one cached image. The image is recorded only when needsRedraw is set
 * or no image exists, and it is blitted centred at every render.
 */
#include "games/binocular_vision/stereoscopic_view/components/recorded_picture.h"

#include <QPainter>
#include <cmath>

namespace stereoscopic_view {

RecordedPicture::RecordedPicture(const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size})
{
}

void RecordedPicture::createPicture()
{
    needsRedraw = false;
    const int width = static_cast<int>(std::ceil(size().x()));
    const int height = static_cast<int>(std::ceil(size().y()));
    // A zero or negative size leaves the picture null, and render then draws nothing.
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    // A picture shown nowhere else is drawn over in place, without a new allocation.
    if (image_.width() != width || image_.height() != height)
        image_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    recordPicture(image_);
    ++recordingCount_;
}

void RecordedPicture::render(QPainter& canvas)
{
    if (needsRedraw || image_.isNull())
        createPicture();
    if (image_.isNull())
        return;
    // Shifted by half the size, so the picture is centred on the position. For example, a 100×60
    // picture is drawn from (-50, -30).
    canvas.drawImage(QPointF(-size().x() / 2, -size().y() / 2), image_);
}

void RecordedPicture::onRemove()
{
    // Dropping the image and setting needsRedraw means a component that is added again records a
    // fresh picture.
    image_ = QImage();
    needsRedraw = true;
}

} // namespace stereoscopic_view
