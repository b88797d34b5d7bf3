#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <memory>

namespace cat_fish {

class CatFishGame;

// The cat near the bottom, blinking on its own clock: shown in the first half
// of every 500 ms, playing or not.
class CatComponent : public pyrix::HasGameRef<CatFishGame, pyrix::PositionComponent> {
public:
    CatComponent(const pyrix::Vec2& topLeft, const pyrix::Vec2& size, std::shared_ptr<SVBean> bean);

    std::shared_ptr<SVBean> bean;
    pyrix::Paint redPaint;
    pyrix::Paint bluePaint;
    double blinkClock = 0;
    bool hidden = false;

    void update(double dt) override;
    void render(QPainter& canvas) override;
    // The paint of this frame: the game's flash phase read through the record's flash mode.
    const pyrix::Paint& currentPaint() const;

private:
    simultaneously_view::PictureSprite image_;
};

} // namespace cat_fish
