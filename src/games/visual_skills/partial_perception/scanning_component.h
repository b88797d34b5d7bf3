#pragma once

#include "engine/components/position_component.h"

#include <QColor>
#include <QPainterPath>
#include <functional>

namespace partial_perception {

// The teal mask over the whole canvas with a 30-px slit that sweeps from the
// left edge to the right edge in five seconds of frame time.
class ScanningComponent : public pyrix::PositionComponent {
public:
    static constexpr double kDuration = 5;
    static constexpr double kSlitWidth = 30;
    static const QColor kMaskColor;

    ScanningComponent(std::function<void()> onComplete, const pyrix::Vec2& position, const pyrix::Vec2& size);

    double progress = 0;
    double elapsed = 0;
    bool isScanning = false;

    void startScanning();
    void update(double dt) override;
    void render(QPainter& canvas) override;

private:
    std::function<void()> onComplete_;
    // Refilled every frame; clearing keeps its storage.
    QPainterPath mask_;
};

} // namespace partial_perception
