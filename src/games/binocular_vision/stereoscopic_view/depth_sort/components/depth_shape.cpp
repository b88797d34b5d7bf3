/*
 * Draws one depth disc as two overlapping coloured discs and reports taps on its square.
 */
#include "games/binocular_vision/stereoscopic_view/depth_sort/components/depth_shape.h"

#include <QPainter>
#include <cmath>

namespace depth_sort {

DepthShape::DepthShape(GlassesType glasses, double separation, const pyrix::Vec2& position, double side)
    : RecordedPicture(position, pyrix::Vec2(side, side)), glasses(glasses), separation(separation)
{
}

void DepthShape::showCorrect()
{
    // Setting needsRedraw makes the frame appear at the next render.
    isCorrect = true;
    needsRedraw = true;
}

bool DepthShape::containsPoint(const pyrix::Vec2& point) const
{
    const double x = point.x() - position().x();
    const double y = point.y() - position().y();
    // The test uses half the width for both axes, since the shape is square. For example, with
    // side 100 at (300, 200), the point (350, 250) is inside.
    const double half = size().x() / 2;
    return std::abs(x) <= half && std::abs(y) <= half;
}

void DepthShape::recordPicture(QImage& image)
{
    const double s = size().x();
    // For example, side 100 gives discs of radius 30.
    const double radius = kRadiusRatio * s;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    painter.setPen(Qt::NoPen);
    // Multiply blends each disc with what is already drawn, so where the two lens colours overlap
    // their product shows.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setBrush(glasses.color1());
    painter.drawEllipse(QPointF(-separation / 2, 0), radius, radius);
    painter.setBrush(glasses.color2());
    painter.drawEllipse(QPointF(separation / 2, 0), radius, radius);
    if (isCorrect) {
        // The frame switches back to plain painting, so it shows in solid black rather than
        // multiplied.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(Qt::black, kFrameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(-s / 2, -s / 2, s, s));
    }
}

} // namespace depth_sort
