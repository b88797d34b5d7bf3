#include "games/binocular_vision/stereoscopic_view/dynamic_dot/components/dot_pattern.h"

#include <QPainter>
#include <cmath>

namespace dynamic_dot {

DotPattern::DotPattern(const pyrix::Vec2& position, double side, std::function<bool()> isPlaying, quint32 seed)
    : StereoDotPattern(kParameters, position, pyrix::Vec2(side, side), seed),
      isPlaying_(std::move(isPlaying)),
      refreshTimer_(kRenewal, [this] { renew(); }, true, true)
{
    generateAllDots();
}

void DotPattern::renew()
{
    if (!isPlaying_ || !isPlaying_())
        return;
    generateAllDots();
    needsRedraw = true;
}

void DotPattern::update(double dt) { refreshTimer_.update(dt); }

void DotPattern::onRemove()
{
    refreshTimer_.stop();
    StereoDotPattern::onRemove();
}

void DotPattern::setSelected(bool selected)
{
    isSelected = selected;
    needsRedraw = true;
}

bool DotPattern::containsPoint(const pyrix::Vec2& point) const
{
    return std::abs(point.x() - position().x()) <= size().x() / 2 &&
           std::abs(point.y() - position().y()) <= size().y() / 2;
}

bool DotPattern::isInsideShape(double x, double y) const
{
    return shapeType && isInsideHiddenShape(*shapeType, x, y, kParameters.regionRatio * size().x());
}

void DotPattern::recordPicture(QImage& image)
{
    recordCopies(image, {QColor::fromRgba(0xFF0000FF), -kBackgroundShift, -kShapeShift},
                 {QColor::fromRgba(0xFFFF0000), +kBackgroundShift, +kShapeShift});
    if (!isSelected)
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    const double w = size().x();
    const double h = size().y();
    painter.drawRect(QRectF(kFrameInset, kFrameInset, w - 2 * kFrameInset, h - 2 * kFrameInset));
}

} // namespace dynamic_dot
