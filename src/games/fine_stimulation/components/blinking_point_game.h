#pragma once

#include "engine/game/pyrix_game.h"
#include "engine/geometry/vec2.h"
#include "engine/timer/timer.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"

#include <functional>
#include <optional>
#include <random>

namespace fine_stimulation {

// What the tapping and the connecting game share: the raster behind their
// points, an hour of play counted down in engine seconds (the frames' dt, so it
// stands still with the frames), the score and the misses, and the rounds'
// start, pause, resume and end. Each game deals and takes away its own points.
class BlinkingPointGame : public pyrix::PyrixGame, public PlayControl {
public:
    static constexpr int kPlaySeconds = 3600;

    using GameOver = std::function<void(int score, int misses)>;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;

    void startGame();
    // Only while playing and not over: the time and the points' blinking stop;
    // the engine and the raster run on.
    void pauseGame();
    // Only while playing and not over; the part of a second that had run
    // before the pause is dropped.
    void resumeGame();
    // The end of the hour: the points go and the screen hears the result.
    // isPlaying stays set.
    void gameOver();

    bool isRunning() const override { return isPlaying && !isGameOver; }
    void pause() override { pauseGame(); }
    void resume() override { resumeGame(); }
    void restart() override { startGame(); }

    int score = 0;
    int misses = 0;
    int timeLeft = kPlaySeconds;
    bool isGameOver = false;
    bool isPlaying = false;
    bool isPaused = false;
    // A stand-by timer until the first start.
    pyrix::Timer gameTimer{0};

protected:
    BlinkingPointGame(ScreenServices services, GameOver onGameOver);

    // The steady points under the first instructions.
    virtual void showDemo() = 0;
    // The points of a new round.
    virtual void dealPoints() = 0;
    // Takes the round's points off the game, with anything a drag left;
    // also points still waiting to join the tree, whose additions are cancelled.
    virtual void clearPoints() = 0;
    // Stops (held) or goes on with the blinking of the points on the game.
    virtual void holdPoints(bool held) = 0;
    // After every change of the score, the misses or the time left.
    virtual void reportStatus() = 0;

    // A place anywhere in the central 70 % of the canvas' width and height,
    // drawn x first.
    pyrix::Vec2 randomPlace();

    ScreenServices services_;

private:
    void startSecondTimer();
    void tick();

    GameOver onGameOver_;
    std::mt19937 random_;
};

} // namespace fine_stimulation
