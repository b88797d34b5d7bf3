#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

namespace cat_fish {

class CatFishGame;

// A falling mushroom, red or blue. Its clock and its fall advance only while
// the game plays; it shows in the second half of every 500 ms of its clock,
// so a new one starts hidden.
class FishComponent : public pyrix::HasGameRef<CatFishGame, pyrix::PositionComponent> {
public:
    FishComponent(const pyrix::Vec2& topLeft, double side, double fallSpeed, bool blue);

    double fallSpeed;
    pyrix::Paint paint;
    double blinkClock = 0;
    bool visible = false;

    void update(double dt) override;
    void render(QPainter& canvas) override;

private:
    simultaneously_view::PictureSprite image_;
};

} // namespace cat_fish
