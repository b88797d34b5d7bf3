/*
 * Runs a blinking figure whose separation grows on a Qt timer. Between start() and removal, each
 * tick adds one pixel up to the maximum. start() sets the separation back to its starting value
 * and redraws the figure before starting the timer, and onRemove() drops the timer so it stops
 * calling the game.
 */
#include "games/binocular_vision/merge_view/flash_dot/flash_dot_game.h"

#include <algorithm>

namespace flash_dot {

FlashDotGame::FlashDotGame(ScreenServices services, random_dot::FusionCallbacks callbacks)
    : DriftingFusionGame(std::move(services), std::move(callbacks), kStartSeparation)
{
}

FlashDotGame::~FlashDotGame() = default;

std::optional<QFuture<void>> FlashDotGame::onLoad()
{
    const pyrix::Vec2 canvas = size();
    // The pattern is 0.7 of the smaller side and sits slightly below centre: an 800×600 canvas
    // gives 420 at (400, 330).
    const double side = 0.7 * std::min(canvas.x(), canvas.y());
    pattern_ = std::make_shared<FlashPattern>(glassesType_, pyrix::Vec2(0.5 * canvas.x(), 0.55 * canvas.y()),
                                              pyrix::Vec2(side, side), separation_, patternSeed());
    add(pattern_);
    return std::nullopt;
}

void FlashDotGame::onRemove()
{
    // The timer is destroyed before the engine removal, so grow() never runs on a removed game.
    difficultyTimer_.reset();
    PyrixGame::onRemove();
}

void FlashDotGame::start()
{
    // The flag is set first because grow() does nothing without it.
    isStarted = true;
    resetGame();
    startDifficultyTimer();
    announceStart();
}

void FlashDotGame::resetGame()
{
    // The separation first: the new pattern is recorded for it.
    setSeparation(kStartSeparation);
    if (pattern_)
        pattern_->reset();
}

void FlashDotGame::startDifficultyTimer()
{
    // One growth at a time: a second start replaces the running timer.
    difficultyTimer_ = std::make_unique<QTimer>();
    difficultyTimer_->setInterval(kGrowthIntervalMs);
    // The timer is the context, so destroying it also ends the connection.
    QObject::connect(difficultyTimer_.get(), &QTimer::timeout, difficultyTimer_.get(), [this] { grow(); });
    difficultyTimer_->start();
}

void FlashDotGame::grow()
{
    // Growth stops at the cap: from 4 to 300 takes 296 ticks, about 89 seconds at 300 ms.
    if (!isStarted || separation_ >= kMaxSeparation)
        return;
    setSeparation(separation_ + 1);
}

} // namespace flash_dot
