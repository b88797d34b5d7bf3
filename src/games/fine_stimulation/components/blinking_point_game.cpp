/*
 * Runs the round shared by the blinking-point games. The load adds the raster and the demo points.
 * A start resets the counts, swaps in new points and starts a repeating one-second timer whose
 * ticks count down the hour. The frame update feeds that timer only while a round runs unpaused,
 * and the end clears the points and reports the result.
 */
#include "games/fine_stimulation/components/blinking_point_game.h"

#include "games/raster/raster_component.h"

namespace fine_stimulation {

// random_ reads the member services_, which is declared earlier and so already holds the services;
// the parameter has been moved from by then.
BlinkingPointGame::BlinkingPointGame(ScreenServices services, GameOver onGameOver)
    : services_(std::move(services)), onGameOver_(std::move(onGameOver)), random_(services_.generator())
{
}

std::optional<QFuture<void>> BlinkingPointGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    showDemo();
    return std::nullopt;
}

pyrix::Vec2 BlinkingPointGame::randomPlace()
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double w = size().x();
    const double h = size().y();
    // Example: a canvas 1000 px wide gives an x from 150 up to, but not including, 850.
    const double x = 0.15 * w + unit(random_) * 0.7 * w;
    const double y = 0.15 * h + unit(random_) * 0.7 * h;
    return {x, y};
}

void BlinkingPointGame::startSecondTimer() { gameTimer = pyrix::Timer(1.0, [this] { tick(); }, true); }

void BlinkingPointGame::startGame()
{
    isPlaying = true;
    isGameOver = false;
    isPaused = false;
    score = 0;
    misses = 0;
    timeLeft = kPlaySeconds;
    clearPoints();
    dealPoints();
    if (gameTimer.isRunning())
        gameTimer.stop();
    startSecondTimer();
    reportStatus();
}

void BlinkingPointGame::tick()
{
    timeLeft -= 1;
    reportStatus();
    // With 3600 seconds, the 3600th tick brings timeLeft to 0 and ends the game; the status is
    // reported first, so the screen sees the 0.
    if (timeLeft < 1)
        gameOver();
}

void BlinkingPointGame::update(double dt)
{
    PyrixGame::update(dt);
    if (isPlaying && !isPaused && !isGameOver)
        gameTimer.update(dt);
}

void BlinkingPointGame::pauseGame()
{
    if (!isRunning())
        return;
    isPaused = true;
    gameTimer.stop();
    holdPoints(true);
}

void BlinkingPointGame::resumeGame()
{
    if (!isRunning())
        return;
    isPaused = false;
    holdPoints(false);
    startSecondTimer();
}

void BlinkingPointGame::gameOver()
{
    // This is set before the points are cleared, so the tap and blink-out handlers that check it
    // do nothing from here on.
    isGameOver = true;
    gameTimer.stop();
    clearPoints();
    if (onGameOver_)
        onGameOver_(score, misses);
}

} // namespace fine_stimulation
