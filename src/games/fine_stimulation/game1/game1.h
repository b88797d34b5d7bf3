#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "engine/components/mixins/tap_callbacks.h"
#include "games/fine_stimulation/components/blinking_point.h"
#include "games/fine_stimulation/components/blinking_point_game.h"
#include "games/kit/screen_services.h"

#include <functional>
#include <memory>

namespace game1 {

class Game1;

// The point to tap; its fifth disappearance is a miss.
class TargetPoint : public pyrix::HasGameRef<Game1, fine_stimulation::BlinkingPoint> {
public:
    static constexpr int kLastBlink = 4;

    explicit TargetPoint(const pyrix::Vec2& centre, bool isDemo = false) : HasGameRef(centre, isDemo, kLastBlink) {}

protected:
    void blinkedOut() override;
};

struct Game1Callbacks {
    // After every change of the score, the misses or the time left.
    std::function<void(int score, int misses, int timeLeft)> onStatusChanged;
    // Once, at the end of the hour.
    fine_stimulation::BlinkingPointGame::GameOver onGameOver;
};

// "精细描点": tap the blinking point before it has gone out five times. Every
// tap counts, as a hit within 20 px of the point's centre or as a miss, and so
// does a point that goes out.
class Game1 : public fine_stimulation::BlinkingPointGame, public pyrix::TapCallbacks {
public:
    static constexpr double kHitDistance = 20;

    // The sound and the seed of the point's places come from `services`.
    Game1(ScreenServices services, Game1Callbacks callbacks);

    void onGameResize(const pyrix::Vec2& size) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void spawnNewTarget();
    // A point went out for the fifth time.
    void missTarget();
    void showDemoTarget();

    std::shared_ptr<TargetPoint> currentTarget;

protected:
    void showDemo() override { showDemoTarget(); }
    void dealPoints() override { spawnNewTarget(); }
    void clearPoints() override;
    void holdPoints(bool held) override;
    void reportStatus() override;

private:
    std::function<void(int score, int misses, int timeLeft)> onStatusChanged_;
};

} // namespace game1
