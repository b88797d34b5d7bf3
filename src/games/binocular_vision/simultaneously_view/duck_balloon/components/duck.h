#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

#include <functional>

class GameTimers;

namespace duck_balloon {

// The black duck: it rests at home, flies out to a balloon in one second,
// waits there half a second and flies home in another second. Its position is
// its centre.
class Duck : public pyrix::PositionComponent {
public:
    static constexpr double kFlightSeconds = 1.0;
    static constexpr int kPauseMs = 500;

    // The pause at a balloon runs on the game's timers, so it ends with the game.
    Duck(const pyrix::Vec2& home, double side, GameTimers& timers);

    bool isMoving = false;
    pyrix::Vec2 targetPosition;
    pyrix::Vec2 startPosition;
    double progress = 0;
    std::function<void()> onArrive;
    const pyrix::Vec2 homePosition;
    bool isReturning = false;

    // Resting at home: neither flying nor waiting at a balloon.
    bool isHome() const { return !isMoving && !pausing_; }
    // Ignored while the duck is moving.
    void moveTo(const pyrix::Vec2& target, std::function<void()> callback);

    void update(double dt) override;
    void render(QPainter& canvas) override;

private:
    void flyHome();

    GameTimers& timers_;
    bool pausing_ = false;
    pyrix::Paint paint_;
    simultaneously_view::PictureSprite image_;
};

} // namespace duck_balloon
