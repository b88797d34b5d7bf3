/*
 * Plays the tapping game on top of the shared round. One target point lives at a time: a tap near
 * it scores and replaces it, while any other tap and a point that blinks out are misses. Every
 * change is reported through the status callback. The demo point sits centred until the first
 * start clears it.
 */
#include "games/fine_stimulation/game1/game1.h"

#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"

namespace game1 {

// With a blink every half second and kLastBlink 4, the fifth going-dark comes 4.5 s after the
// point loads.
void TargetPoint::blinkedOut() { game().missTarget(); }

Game1::Game1(ScreenServices services, Game1Callbacks callbacks)
    : BlinkingPointGame(std::move(services), std::move(callbacks.onGameOver)),
      onStatusChanged_(std::move(callbacks.onStatusChanged))
{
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

void Game1::spawnNewTarget()
{
    if (!isPlaying || isGameOver)
        return;
    currentTarget = std::make_shared<TargetPoint>(randomPlace());
    add(currentTarget);
}

void Game1::clearPoints()
{
    if (currentTarget && currentTarget->parent())
        currentTarget->removeFromParent();
}

void Game1::holdPoints(bool held)
{
    if (!currentTarget)
        return;
    if (held)
        currentTarget->pause();
    else
        currentTarget->resume();
}

bool Game1::onTapDown(pyrix::TapDownEvent& event)
{
    if (!isLoaded() || isGameOver || !isPlaying || isPaused || !currentTarget)
        return false;
    const pyrix::Vec2 centre = currentTarget->position();
    // Example: a tap 12 px from the centre scores; one 21 px away is a miss.
    if (event.canvasPosition().distanceTo(centre) <= kHitDistance) {
        score += 1;
        // centre was read before spawnNewTarget replaces currentTarget, so the firework lands
        // where the hit point was.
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
    // A blink-out that comes after the end or during a pause counts nothing.
    if (isGameOver || isPaused)
        return;
    misses += 1;
    if (currentTarget)
        currentTarget->removeFromParent();
    spawnNewTarget();
    reportStatus();
}

void Game1::reportStatus()
{
    if (onStatusChanged_)
        onStatusChanged_(score, misses, timeLeft);
}

} // namespace game1
