#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

namespace find_difference {

// One animal of a half: its picture stretched over the 60 × 60 box, in plain
// red or blue, multiplied with what lies under it.
class GameElement : public pyrix::PositionComponent {
public:
    static constexpr double kSide = 60;

    GameElement(const QString& imagePath, bool isRed, const pyrix::Vec2& position,
                const pyrix::Vec2& size = {kSide, kSide});

    const QString imagePath;
    const bool isRed;
    bool isLoaded() const { return image_.isLoaded(); }

    void render(QPainter& canvas) override;

protected:
    bool renderShifted(QPainter& canvas, const QPointF& shift) override;

private:
    simultaneously_view::PictureSprite image_;
    pyrix::Paint paint_;
};

} // namespace find_difference
