/*
 * Sweeps a slit across a mask in frame time. startScanning resets the sweep. update advances
 * progress by dt over kDuration and fires the completion callback once progress reaches 1. render
 * paints the mask with the slit cut out.
 */
#include "games/visual_skills/partial_perception/scanning_component.h"

#include <QPainter>
#include <algorithm>

namespace partial_perception {

const QColor ScanningComponent::kMaskColor = QColor::fromRgba(0xFF009688);

ScanningComponent::ScanningComponent(std::function<void()> onComplete, const pyrix::Vec2& position,
                                     const pyrix::Vec2& size)
    : PositionComponent({.position = position, .size = size}), onComplete_(std::move(onComplete))
{
}

void ScanningComponent::startScanning()
{
    progress = 0;
    elapsed = 0;
    isScanning = true;
}

void ScanningComponent::update(double dt)
{
    if (!isScanning)
        return;
    elapsed += dt;
    // Progress is elapsed time over five seconds, held between 0 and 1. For example, 2.5 s gives
    // 0.5, which puts the slit at mid-width.
    progress = std::clamp(elapsed / kDuration, 0.0, 1.0);
    if (progress >= 1) {
        // The flag is cleared before the callback, so the callback fires only once and render
        // stops drawing the mask.
        isScanning = false;
        if (onComplete_)
            onComplete_();
    }
}

void ScanningComponent::render(QPainter& canvas)
{
    if (!isScanning)
        return;
    const double width = size().x(), height = size().y();
    const double slit = width * progress;
    mask_.clear();
    // With odd-even filling, the slit rectangle inside the full rectangle stays unpainted. At
    // either edge, half of the slit falls off the canvas.
    mask_.setFillRule(Qt::OddEvenFill);
    mask_.addRect(QRectF(0, 0, width, height));
    mask_.addRect(QRectF(slit - kSlitWidth / 2, 0, kSlitWidth, height));
    canvas.fillPath(mask_, kMaskColor);
}

} // namespace partial_perception
