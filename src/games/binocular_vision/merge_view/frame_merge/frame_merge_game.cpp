/*
 * Runs the frame-merge exercise. onLoad builds one pattern sized to the canvas and preloads its
 * pictures. resetGame zeroes the separation, picks a new picture, publishes its name and restarts
 * the animation. update then widens the separation by one pixel per step until kMaxSeparation.
 */
#include "games/binocular_vision/merge_view/frame_merge/frame_merge_game.h"

#include <algorithm>

namespace frame_merge {

void ShapeNameNotifier::setValue(const QString& value)
{
    // Equal values emit nothing, so the screen redraws only on a real change.
    if (value == value_)
        return;
    value_ = value;
    Q_EMIT changed(value);
}

FrameMergeGame::FrameMergeGame(ScreenServices services, random_dot::FusionCallbacks callbacks, PictureSet pictures)
    : DriftingFusionGame(std::move(services), std::move(callbacks), 0.0), filled_(pictures == PictureSet::filled)
{
}

std::optional<QFuture<void>> FrameMergeGame::onLoad()
{
    const pyrix::Vec2 canvas = size();
    // A 1000×600 canvas gives a 360-px square centred at (500, 270).
    const double side = 0.6 * std::min(canvas.x(), canvas.y());
    pattern_ = std::make_shared<FramePattern>(filled_, glassesType_, pyrix::Vec2(0.5 * canvas.x(), 0.45 * canvas.y()),
                                              pyrix::Vec2(side, side), separation_, patternSeed());
    pattern_->preloadImages();
    add(pattern_);
    return std::nullopt;
}

void FrameMergeGame::start()
{
    isStarted = true;
    resetGame();
    announceStart();
}

void FrameMergeGame::resetGame()
{
    setSeparation(0);
    if (pattern_) {
        pattern_->reset();
        shapeNameNotifier_.setValue(FramePattern::shapeName(pattern_->getCurrentImagePath()));
    }
    startAnimation();
}

void FrameMergeGame::startAnimation()
{
    isAnimating_ = true;
    // Clearing the last time lets the next update step at once.
    lastStepTime_.reset();
}

void FrameMergeGame::update(double dt)
{
    DriftingFusionGame::update(dt);
    if (!isAnimating_ || !isStarted)
        return;
    const qint64 now = services_.nowMs();
    if (lastStepTime_ && now - *lastStepTime_ < kStepMs)
        return;
    // At most one pixel per update call; once the separation reaches 300, the next due step stops
    // the animation instead.
    if (separation_ >= kMaxSeparation)
        isAnimating_ = false;
    else
        setSeparation(separation_ + 1);
    lastStepTime_ = now;
}

} // namespace frame_merge
