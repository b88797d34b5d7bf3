/*
 * Runs the river crossing. onLoad sizes the pillars from the width, picks the dog's depth and lays
 * out eleven pillars. A tap starts a round or begins a jump. Each update counts down whole
 * seconds, moves a jump along a sine arc while sliding every pillar left, and then checks which
 * pillar lies under the dog. The end of a jump drops the front pillar and appends new ones. newRow
 * rebuilds everything for a start or reset, and callbacks report score, playing, state and time to
 * the screen.
 */
#include "games/binocular_vision/stereoscopic_view/jump_game/jump_game.h"

#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/kit/game_dialogs.h"

#include <algorithm>
#include <cmath>

namespace jump_game {

double JumpGame::pillarHeight = 0;

JumpGame::JumpGame(ScreenServices services, stereoscopic_view::PlayCallbacks callbacks)
    : services_(std::move(services)),
      callbacks_(std::move(callbacks)),
      random_(services_.generator()),
      pairs_(std::make_shared<stereoscopic_view::PicturePairs>()),
      waves_(std::make_shared<WaveStrips>())
{
}

stereoscopic_view::PairColors JumpGame::colors() const
{
    return stereoscopic_view::PairColors::leftLensFirst(bean ? bean->glasses : std::nullopt);
}

// A double jump rises 0.3 of the canvas height and a single one 0.8 of that, e.g. 180 px and 144
// px on a 600 px canvas.
double JumpGame::jumpHeight() { return (isDoubleJump ? 0.3 : 0.8 * 0.3) * size().y(); }

std::optional<QFuture<void>> JumpGame::onLoad()
{
    pillarHeight = 0.1 * size().x();
    // The depth is chosen before the player exists, because Player fixes its target type when it
    // is made.
    targetPillarType = randomType();
    player = std::make_shared<Player>(targetPillarType, size(), pillarHeight, pairs_, [this] { return colors(); });
    add(player);
    generateInitialPillars();
    return std::nullopt;
}

void JumpGame::onGameResize(const pyrix::Vec2& canvasSize)
{
    PyrixGame::onGameResize(canvasSize);
    if (!player)
        return;
    // Sizes and the row's x stay; what stands on the bottom edge follows it, so
    // that landings are judged against the edge the pillars are drawn on.
    const double h = canvasSize.y();
    // Pillars are anchored bottom-left, so y = h keeps them on the new bottom edge.
    for (const auto& pillar : pillars)
        pillar->position().setY(h);
    if (player->isOnGround)
        player->position().setY(h - pillarHeight);
    if (isJumping)
        jumpStartY = h - pillarHeight;
}

// Each of the three types with equal chance.
PillarType JumpGame::randomType() { return kPillarTypes[size_t(std::uniform_int_distribution<int>(0, 2)(random_))]; }

void JumpGame::appendPillar(PillarType type, double x)
{
    // A fair coin for its picture.
    const bool lotus = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    auto pillar = std::make_shared<Pillar>(
        type, x, size().y(), pillarHeight, pairs_, [this] { return colors(); }, waves_, lotus);
    pillars.push_back(pillar);
    add(pillar);
}

PillarType JumpGame::getNextPillarType()
{
    // After a pillar of another depth the next one is forced to the dog's depth, so two wrong
    // pillars never stand side by side. One of the next two pillars is then always safe, within
    // reach of a single or a double jump.
    if (!pillars.empty() && pillars.back()->type != targetPillarType)
        return targetPillarType;
    return randomType();
}

void JumpGame::generateInitialPillars()
{
    // The first pillar sits at x = 100 under the dog's reset position and at its depth. The ten
    // pillars after it stand spacing() apart.
    appendPillar(targetPillarType, 100);
    for (int k = 1; k <= 10; ++k)
        appendPillar(getNextPillarType(), 100 + k * spacing());
    // Marked as scored, so standing on the first pillar at the start earns no point.
    landingScored = true;
}

bool JumpGame::onTapDown(pyrix::TapDownEvent& event)
{
    // The first tap of a round only starts it. After that, x past half the width is a double jump,
    // and exactly half counts as left.
    if (!isPlaying)
        start();
    else
        jump(event.canvasPosition().x() > size().x() / 2);
    return true;
}

void JumpGame::jump(bool isDouble)
{
    // A tap while in the air is dropped, not queued.
    if (!player->isOnGround || isJumping)
        return;
    isJumping = true;
    isDoubleJump = isDouble;
    jumpTime = 0;
    // The start height is taken no lower than a pillar top.
    jumpStartY = std::min(player->position().y(), size().y() - pillarHeight);
    jumpDistance = isDouble ? 2 * spacing() : spacing();
    player->isOnGround = false;
    landingScored = false;
}

void JumpGame::update(double dt)
{
    PyrixGame::update(dt);
    if (!isPlaying)
        return;
    secondAccumulator += dt;
    // Whole seconds are subtracted and the remainder kept: a 1.3 s frame takes 1 off and leaves
    // 0.3.
    if (secondAccumulator >= 1) {
        timeLeft -= int(std::floor(secondAccumulator));
        secondAccumulator = std::fmod(secondAccumulator, 1.0);
        callbacks_.time(timeLeft);
        if (timeLeft < 1) {
            gameOver();
            return;
        }
    }
    if (isJumping)
        advanceJump(dt);
    checkCollisions();
}

void JumpGame::advanceJump(double dt)
{
    jumpTime += dt;
    const double p = std::clamp(jumpTime / kJumpSeconds, 0.0, 1.0);
    // The height follows sin(πp): 0 at both ends and the full jumpHeight at p = 0.5. The floor at
    // the dog's own height keeps its top edge on the canvas.
    player->position().setY(std::max(player->size().y(), jumpStartY - jumpHeight() * std::sin(M_PI * p)));
    // The row moves, not the dog: at p = 1 each pillar is exactly jumpDistance left of where it
    // stood when the jump began.
    for (const auto& pillar : pillars)
        pillar->position().setX(pillar->jumpStartX - jumpDistance * p);
    if (p >= 1)
        endJump();
}

void JumpGame::endJump()
{
    isJumping = false;
    // Lands exactly at the start height, whatever rounding the last sine step left.
    player->position().setY(jumpStartY);
    player->isOnGround = true;
    for (const auto& pillar : pillars)
        pillar->jumpStartX = pillar->position().x();
    if (!pillars.empty()) {
        // Each jump drops the front pillar, so a single jump, which appends one, keeps the count
        // at eleven.
        remove(pillars.front());
        pillars.erase(pillars.begin());
    }
    if (pillars.empty())
        return;
    const double lastX = pillars.back()->position().x();
    appendPillar(getNextPillarType(), lastX + spacing());
    if (isDoubleJump)
        appendPillar(getNextPillarType(), lastX + 2 * spacing());
    // A double jump adds two pillars for the one it drops; those whose waves
    // (2 px of stroke included) have left the canvas go too, or they would pile
    // up, updated and drawn all game long.
    while (!pillars.empty() && pillars.front()->position().x() + 2 * pillarHeight + 1 < 0) {
        remove(pillars.front());
        pillars.erase(pillars.begin());
    }
}

void JumpGame::checkCollisions()
{
    const double h = size().y();
    const double dogX = player->position().x();
    const double dogY = player->position().y();
    // A pillar is under the dog when the dog's x lies within its width and its feet are at or
    // below the pillar's top. Through most of a jump the feet are higher, so no pillar matches
    // until the landing.
    const auto under = std::find_if(pillars.begin(), pillars.end(), [&](const auto& pillar) {
        const double x = pillar->position().x();
        return dogY >= h - pillar->pillarSize && x <= dogX && dogX <= x + pillarHeight;
    });
    if (under == pillars.end())
        return;
    const Pillar& pillar = **under;
    // Any pillar of another depth ends the round at once, with the failure sound.
    if (pillar.type != targetPillarType) {
        services_.soundService().playFailedSound();
        gameOver();
        return;
    }
    // Snaps the feet onto the pillar's top.
    player->position().setY(h - pillar.pillarSize);
    player->isOnGround = true;
    // checkCollisions runs every frame while the dog stands, so landingScored limits each landing
    // to a single point.
    if (landingScored)
        return;
    ++score;
    services_.soundService().playSuccessSound();
    add(std::make_shared<FireworkEffect>(pyrix::Vec2(player->position().x(), player->position().y()),
                                         pyrix::Vec2(0, 0)));
    callbacks_.score(score);
    landingScored = true;
}

void JumpGame::newRow(bool playing)
{
    // Pillars must be taken out of the game as well as out of the list, or they would keep
    // updating and drawing.
    for (const auto& pillar : pillars)
        remove(pillar);
    pillars.clear();
    setPlaying(playing);
    score = 0;
    // A restart during a jump must not let the old jump land on the new row.
    isJumping = false;
    jumpTime = 0;
    jumpDistance = 0;
    isDoubleJump = false;
    // The dog is reset before jumpStartY is read, so both point at the first pillar's top.
    player->reset(size(), pillarHeight);
    jumpStartY = player->position().y();
    generateInitialPillars();
    timeLeft = kPlaySeconds;
    secondAccumulator = 0;
    callbacks_.score(0);
    callbacks_.playing(playing);
    callbacks_.state(playing ? stereoscopic_view::kPlayingState : stereoscopic_view::kReadyState);
    // The screen gets the full time back along with the zero score and the new state.
    callbacks_.time(kPlaySeconds);
}

void JumpGame::start() { newRow(true); }

void JumpGame::reset() { newRow(false); }

void JumpGame::restart()
{
    // Builds a row twice, reporting the ready state and then the playing one. It ends as start()
    // alone would.
    reset();
    start();
}

void JumpGame::gameOver()
{
    // Stops updates but leaves the row standing. The notice request makes the screen open its
    // dialog.
    setPlaying(false);
    callbacks_.playing(false);
    callbacks_.state(noticeRequest(QStringLiteral("本轮结束")));
}

} // namespace jump_game
