#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"
#include "games/kit/flash_mixin.h"

#include <functional>
#include <memory>

namespace animal_frame {

class AnimalFrameGame;

// One animal: it vanishes when framed, runs away at 800 px/s from a near miss
// or after 5 s of play alone, and is drawn red or blue against the frame as
// the flash mode of its settings record says.
class AnimalComponent : public FlashComponentMixin<pyrix::HasGameRef<AnimalFrameGame, pyrix::PositionComponent>> {
public:
    static constexpr double kSide = 80;
    static constexpr double kVanishSeconds = 0.3;
    static constexpr double kEscapeSeconds = 0.5;
    static constexpr double kPatienceSeconds = 5;
    static constexpr double kEscapeSpeed = 800;

    AnimalComponent(const QString& imagePath, std::shared_ptr<const SVBean> bean, std::function<void()> onEscaped,
                    const pyrix::Vec2& position, const pyrix::Vec2& size);

    void update(double dt) override;
    void render(QPainter& canvas) override;

    void startEscape();
    void startVanishAnimation() { isVanishing = true; }
    pyrix::Vec2 centre() const;
    // Red while drawn in red, by the game's phase and this animal's flash mode.
    bool isRed() const;

    const QString imagePath;
    const simultaneously_view::PictureSprite image;
    bool isVanishing = false;
    double vanishScale = 1.0;
    double vanishOpacity = 1.0;
    double escapeScale = 1.0;
    double escapeOpacity = 1.0;
    double aliveTime = 0;
    bool isEscaping = false;
    pyrix::Vec2 escapeVelocity;
    std::function<void()> onEscaped;
    // The game's settings when the animal came up.
    const std::shared_ptr<const SVBean> bean;

private:
    pyrix::Paint picturePaint_;
};

} // namespace animal_frame
