/*
 * A stereogram tile that regenerates its dots on a repeating timer while the game plays. It draws
 * a frame when selected, and its hidden shape comes from shapeType.
 */
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/components/dot_pattern.h"

#include <QPainter>
#include <cmath>

namespace dynamic_dot {

DotPattern::DotPattern(const pyrix::Vec2& position, double side, std::function<bool()> isPlaying, quint32 seed)
    : StereoDotPattern(kParameters, position, pyrix::Vec2(side, side), seed),
      isPlaying_(std::move(isPlaying)),
      refreshTimer_(kRenewal, [this] { renew(); }, true, true)
{
    // Dots are generated once here, so the first picture has dots even before any renewal.
    generateAllDots();
}

void DotPattern::renew()
{
    // Renewal is skipped when there is no callback or the game is not playing.
    if (!isPlaying_ || !isPlaying_())
        return;
    generateAllDots();
}

void DotPattern::update(double dt) { refreshTimer_.update(dt); }

void DotPattern::onRemove()
{
    // The timer stops before the base removal, so no renewal fires after removal.
    refreshTimer_.stop();
    StereoDotPattern::onRemove();
}

void DotPattern::setSelected(bool selected)
{
    isSelected = selected;
    // markStale has the picture recorded again with or without its frame.
    markStale();
}

bool DotPattern::containsPoint(const pyrix::Vec2& point) const
{
    return std::abs(point.x() - position().x()) <= size().x() / 2 &&
           std::abs(point.y() - position().y()) <= size().y() / 2;
}

random_dot::InsideTest DotPattern::shapeTest() const
{
    return stereoscopic_view::hiddenShapeTest(shapeType, kParameters.regionRatio * size().x());
}

stereoscopic_view::DotPicture DotPattern::picture() const
{
    // The copies are shifted by minus and plus 10 for the background and 5 for the shape, so the
    // background copies are 20 px apart and the shape copies 10 px.
    stereoscopic_view::DotPicture shown{.left = {QColor::fromRgba(0xFF0000FF), -kBackgroundShift, -kShapeShift},
                                        .right = {QColor::fromRgba(0xFFFF0000), +kBackgroundShift, +kShapeShift}};
    if (isSelected) {
        shown.overlay = [w = size().x(), h = size().y()](QImage& image) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, kFrameWidth));
            painter.setBrush(Qt::NoBrush);
            // Inset 4 px from each edge. For example, a side of 200 gives a frame from 4 to 196.
            painter.drawRect(QRectF(kFrameInset, kFrameInset, w - 2 * kFrameInset, h - 2 * kFrameInset));
        };
    }
    return shown;
}

} // namespace dynamic_dot
