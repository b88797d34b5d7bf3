/*
 * Runs the ring-matching game: a centre pair and kRingPairs pairs spaced evenly on a circle round
 * the canvas centre, all showing one random picture, with exactly one ring pair sharing the
 * centre's separation. While playing, update turns the ring and counts whole seconds down, ending
 * the run at zero. onTapDown hit-tests the ring, and checkAnswer scores the tap, reports through
 * the callbacks and lays out a new round after a right answer. No round is laid out before the
 * first resize, because positions come from the canvas size.
 */
#include "games/binocular_vision/merge_view/animal_bound/animal_bound_game.h"

#include "common/log.h"
#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/merge_view/components/fusion_states.h"
#include "games/kit/firework_component.h"
#include "games/kit/game_dialogs.h"

#include <algorithm>
#include <cmath>

namespace animal_bound {
namespace {

constexpr double kFullTurn = 2 * M_PI;

} // namespace

AnimalBoundGame::AnimalBoundGame(ScreenServices services, AnimalBoundCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

void AnimalBoundGame::onGameResize(const pyrix::Vec2& size)
{
    PyrixGame::onGameResize(size);
    // Until this is set, resetRound does nothing.
    hasCanvas_ = true;
    // The pairs are laid out round the canvas's centre: they follow it.
    if (centerPair_)
        centerPair_->setPosition(pyrix::Vec2(size.x() / 2, size.y() / 2));
    for (size_t i = 0; i < movingPairs_.size(); ++i)
        movingPairs_[i]->setPosition(calculatePosition(rotationAngle_ + double(i) * kFullTurn / kRingPairs));
}

std::optional<QFuture<void>> AnimalBoundGame::onLoad()
{
    resetRound(true);
    return std::nullopt;
}

double AnimalBoundGame::getRandomSeparation(double ext)
{
    // Works on a copy so kSeparations stays whole. With the default -1, which is not among them,
    // all three remain; otherwise the match is removed and the rest logged. For example, ext 20
    // leaves [0.0, -20.0], and one is picked uniformly.
    std::vector<double> choices(kSeparations.begin(), kSeparations.end());
    if (ext != -1) {
        if (const auto found = std::find(choices.begin(), choices.end(), ext); found != choices.end())
            choices.erase(found);
        QStringList left;
        for (const double value : choices)
            left << QString::number(value, 'f', 1);
        printLine(QStringLiteral("移除后:[") + left.join(QStringLiteral(", ")) + QStringLiteral("]"));
    }
    return choices[size_t(std::uniform_int_distribution<int>(0, int(choices.size()) - 1)(random_))];
}

pyrix::Vec2 AnimalBoundGame::calculatePosition(double angle)
{
    const pyrix::Vec2 canvas = size();
    // The radius is 35% of the shorter side, e.g. 0.35 * 600 = 210 on an 800x600 canvas.
    const double r = 0.35 * std::min(canvas.x(), canvas.y());
    return {canvas.x() / 2 + r * std::cos(angle), canvas.y() / 2 + r * std::sin(angle)};
}

std::shared_ptr<FusionPair> AnimalBoundGame::makePair(const pyrix::Vec2& position, double separation)
{
    // Both halves use the same picture, so only the separation tells the pairs apart; glasses come
    // from bean when it is set.
    return std::make_shared<FusionPair>(currentImagePath_, currentImagePath_, bean ? bean->glasses : std::nullopt,
                                        position, pyrix::Vec2(FusionPair::kSide, FusionPair::kSide), separation,
                                        tinted_);
}

void AnimalBoundGame::resetRound(bool init)
{
    if (!hasCanvas_)
        return;
    // The initial call skips removal; later calls take the old centre pair out of the scene before
    // replacing it.
    if (!init && centerPair_)
        remove(centerPair_);
    currentImagePath_ = FusionPair::getRandomRes(random_);
    centerSeparation_ = getRandomSeparation();
    const pyrix::Vec2 canvas = size();
    centerPair_ = makePair(pyrix::Vec2(canvas.x() / 2, canvas.y() / 2), centerSeparation_);
    add(centerPair_);
    createMovingPairs();
}

void AnimalBoundGame::createMovingPairs()
{
    // Old ring pairs leave the scene before new ones are made, so rounds never pile up.
    for (const auto& pair : movingPairs_)
        pair->removeFromParent();
    movingPairs_.clear();
    // The answer slot is chosen first; every other slot draws from the two separations that differ
    // from the centre's, so exactly one slot matches.
    const int answer = std::uniform_int_distribution<int>(0, kRingPairs - 1)(random_);
    for (int j = 0; j < kRingPairs; ++j) {
        const double separation = j == answer ? centerSeparation_ : getRandomSeparation(centerSeparation_);
        auto pair = makePair(calculatePosition(rotationAngle_ + j * kFullTurn / kRingPairs), separation);
        add(pair);
        movingPairs_.push_back(std::move(pair));
    }
}

void AnimalBoundGame::update(double dt)
{
    PyrixGame::update(dt);
    if (!isPlaying)
        return;
    rotationAngle_ += kTurnRate * dt;
    if (rotationAngle_ >= kFullTurn)
        rotationAngle_ = std::fmod(rotationAngle_, kFullTurn);
    for (size_t i = 0; i < movingPairs_.size(); ++i)
        movingPairs_[i]->setPosition(calculatePosition(rotationAngle_ + double(i) * kFullTurn / kRingPairs));
    secondAccumulator_ += dt;
    // Whole seconds are taken off and the fraction is kept: an accumulator of 1.25 takes 1 second
    // off and leaves 0.25.
    if (secondAccumulator_ >= 1) {
        remainingSeconds_ -= int(std::floor(secondAccumulator_));
        secondAccumulator_ = std::fmod(secondAccumulator_, 1.0);
        if (callbacks_.onTimeChanged)
            callbacks_.onTimeChanged(remainingSeconds_);
        // endGame clears isPlaying, so the countdown stops at the first value below 1.
        if (remainingSeconds_ < 1)
            endGame();
    }
}

bool AnimalBoundGame::onTapDown(pyrix::TapDownEvent& event)
{
    if (!isPlaying)
        return false;
    const pyrix::Vec2 tap = event.canvasPosition();
    for (const auto& pair : movingPairs_) {
        // A tap counts within side / 1.5 of a pair's centre; pairs are checked in slot order and
        // the first one in range wins.
        if (pair->position().distanceTo(tap) <= pair->size().x() / 1.5) {
            // The round may be replaced meanwhile; keep the pair alive for the check.
            const std::shared_ptr<FusionPair> hit = pair;
            checkAnswer(*hit);
            return true;
        }
    }
    return false;
}

void AnimalBoundGame::checkAnswer(const FusionPair& pair)
{
    if (!isPlaying)
        return;
    // Exact comparison holds because every separation is copied from kSeparations.
    if (pair.separation() != centerSeparation_) {
        score_ = std::max(score_ - 5, 0);
        tellState(merge_view::kWrongAnswer);
        services_.soundService().playFailedSound();
    } else {
        score_ += 10;
        tellState(merge_view::kRightAnswer);
        add(std::make_shared<FireworkEffect>(pyrix::Vec2(pair.position().x(), pair.position().y()), pyrix::Vec2(),
                                             FireworkOptions{.seed = quint32(random_())}));
        services_.soundService().playSuccessSound();
        // Only a right answer brings a new round; after a wrong one the ring stays as it is.
        resetRound();
    }
    if (callbacks_.onScoreChanged)
        callbacks_.onScoreChanged(score_);
}

void AnimalBoundGame::tellState(const QString& text)
{
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(text);
}

void AnimalBoundGame::tellScoreAndTime()
{
    if (callbacks_.onScoreChanged)
        callbacks_.onScoreChanged(score_);
    if (callbacks_.onTimeChanged)
        callbacks_.onTimeChanged(remainingSeconds_);
}

void AnimalBoundGame::start()
{
    isPlaying = true;
    score_ = 0;
    remainingSeconds_ = kRunSeconds;
    secondAccumulator_ = 0;
    tellState(merge_view::kTrainingStarted);
    tellScoreAndTime();
    resetRound();
}

void AnimalBoundGame::restart()
{
    reset();
    start();
}

void AnimalBoundGame::reset()
{
    isPlaying = false;
    score_ = 0;
    remainingSeconds_ = kRunSeconds;
    secondAccumulator_ = 0;
    // Only reset turns the ring back to angle zero; start keeps the current angle.
    rotationAngle_ = 0;
    tellState(merge_view::kReadyToStart);
    tellScoreAndTime();
    resetRound();
}

void AnimalBoundGame::endGame()
{
    isPlaying = false;
    tellState(noticeRequest(QStringLiteral("本轮结束\n得分: ") + QString::number(score_)));
}

} // namespace animal_bound
