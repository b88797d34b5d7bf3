#pragma once

#include "engine/components/mixins/mouse_movement_detector.h"
#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/kit/game_timers.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"
#include "games/visual_skills/ufo_shooting/components/crosshair.h"
#include "games/visual_skills/ufo_shooting/components/ufo.h"

#include <QString>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace ufo_shooting {

struct UfoShootingCallbacks {
    std::function<void(int)> onScoreChange;
    std::function<void(int)> onLivesChange;
    // The state; an ended game's starts with visual_skills::kUfoEnded.
    std::function<void(const QString&)> onStateChange;
    // Remaining seconds, every frame of play.
    std::function<void(double)> onTimeChange;
};

using UfoPtr = std::shared_ptr<Ufo>;

// Saucers cross the game from either side; the mouse steers a cross-hair and a
// press anywhere fires at its centre. An escaping saucer costs its remaining
// hit points in lives. Every 10 s of play they come more often, faster and
// tougher; the game ends with no lives left or after an hour of play.
class UfoShootingGame : public pyrix::PyrixGame,
                        public pyrix::TapCallbacks,
                        public pyrix::MouseMovementDetector,
                        public PlayControl {
public:
    static constexpr double kPlaySeconds = 3600;
    static constexpr int kStartLives = 10;

    UfoShootingGame(ScreenServices services, UfoShootingCallbacks callbacks);

    std::shared_ptr<Crosshair> crosshair;
    std::vector<UfoPtr> ufos;
    int score = 0;
    int lives = kStartLives;
    bool isPlaying = false;
    bool isPaused = false;
    double spawnInterval = 2;
    double spawnTimer = 0;
    double ufoSpeed = 100;
    double elapsedTime = 0;
    double lastDifficultyTime = 0;
    double hpLevel = 0;

    std::optional<QFuture<void>> onLoad() override;
    void onMouseMove(pyrix::PointerHoverInfo& info) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;
    void update(double dt) override;
    void onRemove() override;

    // A game with full lives; the saucers of the game before stay where they are.
    void start() override;
    // Takes the saucers away and starts a new game.
    void reset();
    void pauseGame();
    void resumeGame();

    bool isRunning() const override { return isPlaying; }
    void pause() override { pauseGame(); }
    void resume() override { resumeGame(); }
    void restart() override { reset(); }
    void shoot();
    void spawnUfo();
    int generateUfoHp();
    void updateDifficulty();
    void removeUfo(const UfoPtr& ufo, bool escaped = false);
    void gameOver();

    // The delays of the game and of its screen; cancelled when the game goes.
    GameTimers& timers() { return timers_; }

private:
    double uniform();
    // The score, the play time and the difficulty it brought, back to a game's start.
    void resetPlayTime();

    ScreenServices services_;
    UfoShootingCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
};

} // namespace ufo_shooting
