#include "games/binocular_vision/merge_view/frame_merge/frame_merge_game.h"

#include <algorithm>

namespace frame_merge {

void ShapeNameNotifier::setValue(const QString& value)
{
    if (value == value_)
        return;
    value_ = value;
    Q_EMIT changed(value);
}

FrameMergeGame::FrameMergeGame(bool filled, random_dot::FusionCallbacks callbacks, pyrix::MonotonicClock clock,
                               std::optional<quint32> seed)
    : DriftingFusionGame(std::move(callbacks), 0.0, seed),
      filled_(filled),
      clock_(clock ? std::move(clock) : pyrix::steadyClock())
{
}

std::optional<QFuture<void>> FrameMergeGame::onLoad()
{
    const pyrix::Vec2 canvas = size();
    const double side = 0.6 * std::min(canvas.x(), canvas.y());
    pattern_ = std::make_shared<FramePattern>(filled_, glassesType_, pyrix::Vec2(0.5 * canvas.x(), 0.45 * canvas.y()),
                                              pyrix::Vec2(side, side), separation_, random_.generate());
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
    lastStepTime_.reset();
}

void FrameMergeGame::update(double dt)
{
    DriftingFusionGame::update(dt);
    if (!isAnimating_ || !isStarted)
        return;
    const qint64 now = clock_() / 1000;
    if (lastStepTime_ && now - *lastStepTime_ < kStepMs)
        return;
    if (separation_ >= kMaxSeparation)
        isAnimating_ = false;
    else
        setSeparation(separation_ + 1);
    lastStepTime_ = now;
}

} // namespace frame_merge
