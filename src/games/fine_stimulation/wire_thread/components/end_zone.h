#pragma once

#include "engine/components/core/component.h"

#include <QColor>

#include <QFont>
#include <QStaticText>

namespace wire_thread {

// The green finishing strip along the left edge, over the whole canvas height.
class EndZone : public pyrix::Component {
public:
    static constexpr double stripWidth = 50;
    static constexpr QRgb color = 0xCC4CAF50;

    EndZone();

    void onGameResize(const pyrix::Vec2& size) override;
    void render(QPainter& canvas) override;

    double width = stripWidth;

private:
    double height_ = 0;
    QStaticText label_;
    QFont font_;
};

} // namespace wire_thread
