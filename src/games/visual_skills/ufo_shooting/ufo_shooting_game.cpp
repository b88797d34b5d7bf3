/*
 * Runs the UFO shooting round. update advances the clock, raises difficulty every 10 seconds,
 * spawns saucers from either side and removes those that fly off. shoot hits the first saucer
 * under the crosshair's centre. Score, lives, time and state reach the screen only through the
 * callbacks. gameOver ends a round on time or lost lives and clears the saucers, and reset and
 * start begin the next.
 */
#include "games/visual_skills/ufo_shooting/ufo_shooting_game.h"

#include "engine/events/position_info.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"
#include "games/visual_skills/components/visual_skills_states.h"

#include <algorithm>
#include <cmath>

namespace ufo_shooting {

UfoShootingGame::UfoShootingGame(ScreenServices services, UfoShootingCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

// Returns a value in [0, 1) from the game's own generator.
double UfoShootingGame::uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

std::optional<QFuture<void>> UfoShootingGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    crosshair = std::make_shared<Crosshair>(pyrix::Vec2(size().x() / 2, size().y() / 2));
    add(crosshair);
    return std::nullopt;
}

void UfoShootingGame::onRemove()
{
    // Pending timers are cancelled before the base removal runs.
    timers_.cancelAll();
    PyrixGame::onRemove();
}

void UfoShootingGame::onMouseMove(pyrix::PointerHoverInfo& info)
{
    // The sight follows the mouse only during unpaused play.
    if (!isPlaying || isPaused || !crosshair)
        return;
    crosshair->setPosition(info.eventPosition().widget());
}

bool UfoShootingGame::onTapDown(pyrix::TapDownEvent&)
{
    // The press point is not aimed with: the shot goes where the sight is.
    if (isPlaying && !isPaused)
        shoot();
    // Returns true in every case, whether or not a shot was fired.
    return true;
}

void UfoShootingGame::update(double dt)
{
    // The base update runs even while paused. The saucers check their own isPaused flag.
    PyrixGame::update(dt);
    if (!isPlaying || isPaused)
        return;
    elapsedTime += dt;
    updateDifficulty();
    // The remaining time never goes below zero.
    if (callbacks_.onTimeChange)
        callbacks_.onTimeChange(std::max(0.0, kPlaySeconds - elapsedTime));
    if (elapsedTime >= kPlaySeconds) {
        gameOver();
        return;
    }
    // The timer is reset to 0 rather than reduced, so time past the interval is dropped.
    spawnTimer += dt;
    if (spawnTimer >= spawnInterval) {
        spawnTimer = 0;
        spawnUfo();
    }
    const double width = size().x();
    std::vector<UfoPtr> escaped;
    for (const UfoPtr& ufo : ufos) {
        const double x = ufo->position().x();
        const double w = ufo->size().x();
        // A saucer is gone once it is more than its own width past either edge. The spawn points
        // at -50 and width + 50 are still inside that bound for a 60 px saucer.
        if (x < -w || x > width + w)
            escaped.push_back(ufo);
    }
    for (const UfoPtr& ufo : escaped)
        removeUfo(ufo, true);
}

void UfoShootingGame::updateDifficulty()
{
    // The check runs at most once per 10 s of play. Example: at 30 s, k = 3 gives an interval of
    // 1.458 s, a speed of 133.1 and hpLevel 3.
    if (elapsedTime - lastDifficultyTime < 10)
        return;
    lastDifficultyTime = elapsedTime;
    const int k = int(std::floor(elapsedTime / 10));
    spawnInterval = std::max(0.5, 2 * std::pow(0.9, k));
    ufoSpeed = std::min(800.0, 100 * std::pow(1.1, k));
    hpLevel = std::min(5, k);
}

void UfoShootingGame::spawnUfo()
{
    const double width = size().x();
    const double height = size().y();
    const bool fromLeft = std::bernoulli_distribution(0.5)(random_);
    const double x = fromLeft ? -50 : width + 50;
    // y falls in [100, height - 100). For height 600, draws in 250 to 350 are redrawn, keeping
    // saucers out of the middle band.
    double y = uniform() * (height - 200) + 100;
    // A game too low for the band outside the middle takes the first draw.
    for (int tries = 0; std::abs(height / 2 - y) < 50 && height - 200 > 100 && tries < 1000; ++tries)
        y = uniform() * (height - 200) + 100;
    const int hp = generateUfoHp();
    auto ufo = std::make_shared<Ufo>(hp, pyrix::Vec2(x, y), pyrix::Vec2(Ufo::kSide, Ufo::kSide),
                                     pyrix::Vec2(fromLeft ? ufoSpeed : -ufoSpeed, 0));
    ufos.push_back(ufo);
    add(ufo);
}

int UfoShootingGame::generateUfoHp()
{
    // At hpLevel 0: 15 % of saucers get 4–5 hp, 22.5 % get 2–3 and 62.5 % get 1. At hpLevel 5: 40
    // % get 4–5 and the rest 2–3, since r < 2.5 a = 1 always holds.
    const double a = 0.15 + 0.05 * hpLevel;
    const double r = uniform();
    if (r < a)
        return 4 + std::uniform_int_distribution<int>(0, 1)(random_);
    if (r < 2.5 * a)
        return 2 + std::uniform_int_distribution<int>(0, 1)(random_);
    return 1;
}

void UfoShootingGame::shoot()
{
    if (!isPlaying || !crosshair)
        return;
    const pyrix::Vec2 shot = crosshair->centre();
    // Every shot leaves a flash, hit or miss.
    add(std::make_shared<Explosion>(shot));
    // Only the first saucer in list order that contains the point is judged; both branches below
    // leave the loop.
    for (const UfoPtr& ufo : ufos) {
        if (!ufo->containsPoint(shot))
            continue;
        if (ufo->hit()) {
            // The copy keeps the saucer alive while removeUfo erases it from the list being looped
            // over. That is why the function returns right after.
            const UfoPtr destroyed = ufo;
            const double w = destroyed->size().x();
            const double h = destroyed->size().y();
            add(std::make_shared<FireworkEffect>(
                pyrix::Vec2(destroyed->position().x() + w / 2, destroyed->position().y() + 0.6 * h),
                pyrix::Vec2(100, 100)));
            removeUfo(destroyed);
            score += 10;
            if (callbacks_.onScoreChange)
                callbacks_.onScoreChange(score);
            services_.soundService().playSuccessSound();
            return;
        }
        // A hit that leaves hit points stops the search and plays the shoot sound, like a miss.
        break;
    }
    services_.soundService().playShootSound();
}

void UfoShootingGame::removeUfo(const UfoPtr& ufo, bool escaped)
{
    auto found = std::find(ufos.begin(), ufos.end(), ufo);
    if (found == ufos.end())
        return;
    // A saucer that escapes costs as many lives as its remaining hit points: with 3 lives, an
    // escape at hp 2 leaves 1.
    if (escaped && ufo->hp > 0) {
        services_.soundService().playFailedSound();
        lives = std::max(0, lives - ufo->hp);
        if (callbacks_.onLivesChange)
            callbacks_.onLivesChange(lives);
        if (lives < 1)
            gameOver();
    }
    // The end may have cleared the list meanwhile.
    found = std::find(ufos.begin(), ufos.end(), ufo);
    if (found != ufos.end())
        ufos.erase(found);
    // The saucer is removed from the game tree even when gameOver has already removed it.
    remove(ufo);
}

void UfoShootingGame::gameOver()
{
    isPlaying = false;
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(visual_skills::kUfoEnded +
                                 (lives > 0 ? QStringLiteral("\n时间到") : QStringLiteral("\n生命值耗尽")));
    for (const UfoPtr& ufo : ufos)
        remove(ufo);
    ufos.clear();
}

void UfoShootingGame::resetPlayTime()
{
    elapsedTime = 0;
    lastDifficultyTime = 0;
    hpLevel = 0;
    // Restores the opening difficulty: a spawn every 2 s at 100 px/s.
    spawnInterval = 2;
    ufoSpeed = 100;
    score = 0;
}

void UfoShootingGame::start()
{
    // The end dialog still to come belongs to the game that ended.
    timers_.newRound();
    isPlaying = true;
    resetPlayTime();
    // start leaves existing saucers in place; reset clears them before calling it.
    lives = kStartLives;
    if (callbacks_.onScoreChange)
        callbacks_.onScoreChange(score);
    if (callbacks_.onLivesChange)
        callbacks_.onLivesChange(lives);
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(QStringLiteral("训练开始"));
    if (callbacks_.onTimeChange)
        callbacks_.onTimeChange(kPlaySeconds);
}

void UfoShootingGame::reset()
{
    for (const UfoPtr& ufo : ufos)
        remove(ufo);
    ufos.clear();
    isPlaying = false;
    isPaused = false;
    // spawnTimer carries on: the next game's first saucer comes that much sooner.
    resetPlayTime();
    if (callbacks_.onScoreChange)
        callbacks_.onScoreChange(score);
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(QStringLiteral("准备开始"));
    if (callbacks_.onTimeChange)
        callbacks_.onTimeChange(kPlaySeconds);
    // The screen first gets the ready state and values, then start's state straight away.
    start();
}

void UfoShootingGame::pauseGame()
{
    // Pausing flags each saucer too, because the base update keeps running while the game is
    // paused.
    if (!isPlaying)
        return;
    isPaused = true;
    for (const UfoPtr& ufo : ufos)
        ufo->isPaused = true;
}

void UfoShootingGame::resumeGame()
{
    if (!isPlaying)
        return;
    isPaused = false;
    for (const UfoPtr& ufo : ufos)
        ufo->isPaused = false;
}

} // namespace ufo_shooting
