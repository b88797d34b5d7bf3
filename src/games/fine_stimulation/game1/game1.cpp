#include "games/fine_stimulation/game1/game1.h"

#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"

namespace game1 {

void TargetPoint::blinkedOut() { game().missTarget(); }

Game1::Game1(ScreenServices services, StatusChanged onStatusChanged, GameOver onGameOver)
    : services_(std::move(services)),
      onStatusChanged_(std::move(onStatusChanged)),
      onGameOver_(std::move(onGameOver)),
      random_(services_.seed ? *services_.seed : std::random_device{}())
{
}

std::optional<QFuture<void>> Game1::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    showDemoTarget();
    return std::nullopt;
}

void Game1::onGameResize(const pyrix::Vec2& canvas)
{
    PyrixGame::onGameResize(canvas);
    // The demo point stays in the middle of whatever the window becomes.
    if (currentTarget && currentTarget->isDemo)
        currentTarget->setPosition(pyrix::Vec2(canvas.x() / 2, canvas.y() / 2));
}

void Game1::showDemoTarget()
{
    currentTarget = std::make_shared<TargetPoint>(pyrix::Vec2(size().x() / 2, size().y() / 2), true);
    add(currentTarget);
}

pyrix::Timer Game1::secondTimer() { return pyrix::Timer(1.0, [this] { tick(); }, true); }

void Game1::startGame()
{
    isPlaying = true;
    isGameOver = false;
    isPaused = false;
    score = 0;
    misses = 0;
    timeLeft = kPlaySeconds;
    // Also a point still waiting to join the tree: its queued addition is cancelled.
    if (currentTarget && currentTarget->parent())
        currentTarget->removeFromParent();
    spawnNewTarget();
    if (gameTimer.isRunning())
        gameTimer.stop();
    gameTimer = secondTimer();
    reportStatus();
}

void Game1::tick()
{
    timeLeft -= 1;
    reportStatus();
    if (timeLeft < 1)
        gameOver();
}

void Game1::update(double dt)
{
    PyrixGame::update(dt);
    if (!isGameOver && gameTimer.isRunning())
        gameTimer.update(dt);
}

void Game1::spawnNewTarget()
{
    if (!isPlaying || isGameOver)
        return;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double w = size().x();
    const double h = size().y();
    const double x = 0.15 * w + unit(random_) * 0.7 * w;
    const double y = 0.15 * h + unit(random_) * 0.7 * h;
    currentTarget = std::make_shared<TargetPoint>(pyrix::Vec2(x, y));
    add(currentTarget);
}

bool Game1::onTapDown(pyrix::TapDownEvent& event)
{
    if (!isLoaded() || isGameOver || !isPlaying || isPaused || !currentTarget)
        return false;
    const pyrix::Vec2 centre = currentTarget->position();
    if (event.canvasPosition().distanceTo(centre) <= kHitDistance) {
        score += 1;
        currentTarget->removeFromParent();
        spawnNewTarget();
        services_.soundService().playSuccessSound();
        add(std::make_shared<FireworkEffect>(centre, pyrix::Vec2(0, 0)));
    } else {
        misses += 1;
        services_.soundService().playFailedSound();
    }
    reportStatus();
    return true;
}

void Game1::missTarget()
{
    if (isGameOver || isPaused)
        return;
    misses += 1;
    if (currentTarget)
        currentTarget->removeFromParent();
    spawnNewTarget();
    reportStatus();
}

void Game1::pauseGame()
{
    if (!isPlaying || isGameOver)
        return;
    isPaused = true;
    gameTimer.stop();
    if (currentTarget)
        currentTarget->pause();
}

void Game1::resumeGame()
{
    if (!isPlaying || isGameOver)
        return;
    isPaused = false;
    if (currentTarget)
        currentTarget->resume();
    // The part of a second that ran before the pause is dropped.
    gameTimer = secondTimer();
}

void Game1::gameOver()
{
    isGameOver = true;
    gameTimer.stop();
    if (currentTarget)
        currentTarget->removeFromParent();
    if (onGameOver_)
        onGameOver_(score, misses);
}

void Game1::reportStatus()
{
    if (onStatusChanged_)
        onStatusChanged_(score, misses, timeLeft);
}

} // namespace game1
