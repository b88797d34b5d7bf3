#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "games/kit/flash_mixin.h"

namespace animal_frame {

class AnimalFrameGame;

// The square the patient drags: a 100 × 100 outline, blue while the flash
// phase is on and red while it is off, whatever the flash mode.
class FrameComponent : public FlashComponentMixin<pyrix::HasGameRef<AnimalFrameGame, pyrix::PositionComponent>> {
public:
    static constexpr double kSide = 100;

    explicit FrameComponent(const pyrix::Vec2& position);

    void render(QPainter& canvas) override;

    // The stroke paint chosen at the last render.
    const pyrix::Paint* paint = nullptr;
};

} // namespace animal_frame
