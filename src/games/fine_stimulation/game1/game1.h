#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "engine/timer/timer.h"
#include "games/fine_stimulation/components/blinking_point.h"
#include "games/kit/screen_services.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>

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

// "精细描点": tap the blinking point before it has gone out five times. Every
// tap counts, as a hit within 20 px of the point's centre or as a miss, and so
// does a point that goes out. One hour of play, counted in engine seconds.
class Game1 : public pyrix::PyrixGame, public pyrix::TapCallbacks {
public:
    static constexpr double kHitDistance = 20;
    static constexpr int kPlaySeconds = 3600;

    using StatusChanged = std::function<void(int score, int misses, int timeLeft)>;
    using GameOver = std::function<void(int score, int misses)>;

    // The sound and the seed of the point's places come from `services`.
    Game1(ScreenServices services, StatusChanged onStatusChanged, GameOver onGameOver);

    std::optional<QFuture<void>> onLoad() override;
    void onGameResize(const pyrix::Vec2& size) override;
    void update(double dt) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void startGame();
    void pauseGame();
    void resumeGame();
    void gameOver();
    void spawnNewTarget();
    // A point went out for the fifth time.
    void missTarget();
    void showDemoTarget();

    std::shared_ptr<TargetPoint> currentTarget;
    int score = 0;
    int misses = 0;
    int timeLeft = kPlaySeconds;
    bool isGameOver = false;
    bool isPlaying = false;
    bool isPaused = false;
    // A stand-by timer until the first start.
    pyrix::Timer gameTimer{0};

private:
    pyrix::Timer secondTimer();
    void tick();
    void reportStatus();

    ScreenServices services_;
    StatusChanged onStatusChanged_;
    GameOver onGameOver_;
    std::mt19937 random_;
};

} // namespace game1
