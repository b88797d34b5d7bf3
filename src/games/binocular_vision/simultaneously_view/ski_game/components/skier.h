#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

namespace ski_game {

class SkiGame;

// The skier near the bottom, red or blue, mirrored while facing right. Its
// centre is its position; it moves only sideways, within the track.
class Skier : public pyrix::HasGameRef<SkiGame, pyrix::PositionComponent> {
public:
    Skier(const pyrix::Vec2& centre, double side, const QColor& color);

    bool facingRight = false;

    const QColor& color() const { return paint_.color(); }
    void setColor(const QColor& color);
    void moveLeft(double dt);
    void moveRight(double dt);
    void render(QPainter& canvas) override;

private:
    pyrix::Paint paint_;
    simultaneously_view::PictureSprite image_;
};

} // namespace ski_game
