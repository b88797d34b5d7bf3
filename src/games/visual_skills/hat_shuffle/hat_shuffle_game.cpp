/*
 * Runs the shell-game loop on timers. start resets and rebuilds the row, and startNewRound raises
 * the ball's hat. After kMemoriseMs, startShuffling hands off to performShuffleSequence, which
 * swaps one pair, waits, then calls itself with one swap fewer until shufflingComplete enables
 * taps. hats stays in left-to-right slot order, and ballPosition indexes the ball's hat in it.
 * answer either schedules the next level or reveals the ball and calls gameOver; every delay is a
 * game-scoped timer.
 */
#include "games/visual_skills/hat_shuffle/hat_shuffle_game.h"

#include "engine/events/position_info.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"
#include "games/visual_skills/hat_shuffle/components/hat_component.h"

#include <algorithm>
#include <random>

namespace hat_shuffle {
namespace {

// Uniform over 0 to count - 1 inclusive; count must be at least 1.
int randomIndex(std::mt19937& random, int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

} // namespace

HatShuffleGame::HatShuffleGame(ScreenServices services, HatShuffleCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

HatShuffleGame::~HatShuffleGame() = default;

void HatShuffleGame::message(const QString& text)
{
    if (callbacks_.onMessageChanged)
        callbacks_.onMessageChanged(text);
}

// Level 1 gives 5 swaps, one more per level, capped at 10 from level 6.
int HatShuffleGame::swapsOf(int level) { return std::min(level + 4, 10); }

std::optional<QFuture<void>> HatShuffleGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    initializeHats();
    return std::nullopt;
}

void HatShuffleGame::onGameResize(const pyrix::Vec2& size)
{
    PyrixGame::onGameResize(size);
    if (isLoaded())
        repositionHats();
}

void HatShuffleGame::update(double dt)
{
    PyrixGame::update(dt);
    // A hat's update runs no step of the game, so the list stays as it is meanwhile.
    for (const auto& hat : hats)
        hat->update(dt);
}

void HatShuffleGame::onRemove() { timers_.cancelAll(); }

void HatShuffleGame::restart()
{
    isPlaying = false;
    start();
}

void HatShuffleGame::start()
{
    if (isPlaying)
        return;
    // The steps of the game before (its lowering of every hat, a hat's own
    // lowering, a pending shuffle) would reach this game's hats.
    timers_.cancelAll();
    isPlaying = true;
    isShuffling = false;
    level = 1;
    score = 0;
    hatCount = 3;
    if (callbacks_.onScoreChanged)
        callbacks_.onScoreChanged(0);
    if (callbacks_.onLevelChanged)
        callbacks_.onLevelChanged(1);
    // The row is rebuilt at three hats, dropping any hats the game before had added.
    initializeHats();
    startNewRound();
}

void HatShuffleGame::initializeHats()
{
    for (const auto& hat : hats)
        hat->removeFromParent();
    hats.clear();
    const auto later = [this](int ms, std::function<void()> step) {
        timers_.after(ms, std::move(step), GameTimers::Scope::game);
    };
    for (int i = 0; i < hatCount; ++i) {
        auto hat = std::make_shared<HatComponent>(later);
        hats.push_back(hat);
        add(hat);
    }
    repositionHats();
}

void HatShuffleGame::repositionHats()
{
    const double w = size().x(), h = size().y();
    const int n = int(hats.size());
    // The side shrinks as hats are added. With w = 1000 and three hats the side is 190, the gap 50
    // and the row 670 wide, so x0 = 165 and the hats start at x 165, 405 and 645; their top is at
    // half the height.
    const double side = w * (0.25 - 0.02 * hatCount);
    const double gap = 0.05 * w;
    const double x0 = (w - (n * side + (n - 1) * gap)) / 2;
    for (int i = 0; i < n; ++i) {
        hats[size_t(i)]->setSize(pyrix::Vec2(side, side));
        hats[size_t(i)]->setPosition(pyrix::Vec2(x0 + i * (side + gap), h * 0.5));
    }
}

void HatShuffleGame::startNewRound()
{
    canSelect = false;
    // Levels 5, 10 and 15 each add a hat up to kMaxHats. The row is rebuilt, so every hat starts
    // down and without the ball.
    if (level % 5 == 0 && hatCount < kMaxHats) {
        ++hatCount;
        initializeHats();
        message(QStringLiteral("难度提升！帽子增加到 %1 个").arg(hatCount));
    }
    for (const auto& hat : hats)
        hat->hasBall = false;
    ballPosition = randomIndex(random_, int(hats.size()));
    message(QStringLiteral("记住小球的位置"));
    hats[size_t(ballPosition)]->hasBall = true;
    hats[size_t(ballPosition)]->showBall();
    timers_.after(kMemoriseMs, [this] {
        if (isPlaying)
            startShuffling();
    }, GameTimers::Scope::game);
}

void HatShuffleGame::startShuffling()
{
    canSelect = false;
    isShuffling = true;
    message(QStringLiteral("注意帽子的移动"));
    hats[size_t(ballPosition)]->hideBall();
    swapLog_.clear();
    const int swaps = swapsOf(level);
    // At most half the swaps, rounded down, are forced onto the ball's hat: level 1 has 5 swaps
    // and up to 2 forced ones, and random swaps may still move it.
    performShuffleSequence(swaps, swaps / 2);
}

void HatShuffleGame::performShuffleSequence(int remaining, int ballSwapsLeft)
{
    // Also ends the sequence early if the game stopped, still calling shufflingComplete.
    if (remaining <= 0 || !isPlaying) {
        shufflingComplete();
        return;
    }
    const int n = int(hats.size());
    bool ballSwap = false;
    // While that budget lasts, each swap takes the ball's hat with probability 0.8.
    if (ballSwapsLeft >= 1)
        ballSwap = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < 0.8;
    int first = 0;
    if (ballSwap) {
        first = ballPosition;
        --ballSwapsLeft;
    } else {
        first = randomIndex(random_, n);
    }
    int second = randomIndex(random_, n);
    // Redrawn until distinct; the row always holds at least three hats, so this ends.
    while (second == first)
        second = randomIndex(random_, n);
    swapLog_.emplace_back(first, second);
    // The done step moves ballPosition with the swapped hat, then waits another kSwapMs, so each
    // swap spans two kSwapMs delays.
    swapHats(first, second, [this, first, second, remaining, ballSwapsLeft] {
        if (ballPosition == first)
            ballPosition = second;
        else if (ballPosition == second)
            ballPosition = first;
        timers_.after(kSwapMs, [this, remaining, ballSwapsLeft] {
            performShuffleSequence(remaining - 1, ballSwapsLeft);
        }, GameTimers::Scope::game);
    });
}

void HatShuffleGame::swapHats(int first, int second, std::function<void()> done)
{
    // References into hats: after both moves are set, std::swap exchanges the entries so each hat
    // sits at the index of the slot it heads for. ballPosition is brought in line only by the
    // caller's done step.
    auto& a = hats[size_t(first)];
    auto& b = hats[size_t(second)];
    const pyrix::Vec2 at(a->position().x(), a->position().y());
    const pyrix::Vec2 bt(b->position().x(), b->position().y());
    a->moveTo(bt);
    b->moveTo(at);
    std::swap(a, b);
    timers_.after(kSwapMs, std::move(done), GameTimers::Scope::game);
}

void HatShuffleGame::shufflingComplete()
{
    isShuffling = false;
    canSelect = true;
    message(QStringLiteral("找出小球的位置"));
}

void HatShuffleGame::onTapDown(pyrix::TapDownInfo& info)
{
    if (!isPlaying || isShuffling || !canSelect)
        return;
    const pyrix::Vec2 point = info.eventPosition().widget();
    // Searched from the last hat; the first box holding the point is answered.
    for (int i = int(hats.size()) - 1; i >= 0; --i) {
        if (hats[size_t(i)]->containsPoint(point)) {
            answer(i);
            return;
        }
    }
}

void HatShuffleGame::answer(int tapped)
{
    canSelect = false;
    const std::shared_ptr<HatComponent> ballHat = hats[size_t(ballPosition)];
    const std::shared_ptr<HatComponent> hat = hats[size_t(tapped)];
    // A wrong tap raises the empty tapped hat, then the ball's hat after kRevealMs, and ends the
    // game kEndMs later.
    if (hat != ballHat) {
        message(QStringLiteral("答错了！"));
        services_.soundService().playFailedSound();
        hat->showBall();
        timers_.after(kRevealMs, [this, ballHat] {
            message(QStringLiteral("正确位置在这里"));
            ballHat->showBall();
            timers_.after(kEndMs, [this] { gameOver(); }, GameTimers::Scope::game);
        }, GameTimers::Scope::game);
        return;
    }
    // The reward grows with the level: at level 3 a right answer adds 30.
    score += 10 * level;
    if (callbacks_.onScoreChanged)
        callbacks_.onScoreChanged(score);
    services_.soundService().playSuccessSound();
    hat->showBall();
    const pyrix::Vec2 centre(hat->position().x() + hat->size().x() / 2, hat->position().y() + hat->size().y() / 2);
    add(std::make_shared<FireworkEffect>(centre, pyrix::Vec2(100, 100)));
    message(QStringLiteral("答对了！准备下一关"));
    // The level rises only if the game still runs when the delay is over.
    timers_.after(kNextLevelMs, [this] {
        if (!isPlaying)
            return;
        ++level;
        if (callbacks_.onLevelChanged)
            callbacks_.onLevelChanged(level);
        startNewRound();
    }, GameTimers::Scope::game);
}

void HatShuffleGame::gameOver()
{
    isPlaying = false;
    canSelect = false;
    if (callbacks_.onGameStateChanged)
        callbacks_.onGameStateChanged(false);
    message(QStringLiteral("训练结束"));
    // Clearing isShowingBall also makes any hat's pending self-lowering do nothing.
    timers_.after(kLowerAllMs, [this] {
        for (const auto& hat : hats) {
            hat->isShowingBall = false;
            hat->targetLift = HatComponent::kDown;
        }
    }, GameTimers::Scope::game);
}

} // namespace hat_shuffle
