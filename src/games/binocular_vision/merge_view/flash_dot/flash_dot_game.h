#pragma once

#include "games/binocular_vision/merge_view/flash_dot/components/flash_pattern.h"
#include "games/binocular_vision/merge_view/random_dot/drifting_fusion_game.h"

#include <QTimer>
#include <memory>

namespace flash_dot {

// A blinking figure in random dots whose two pictures drift one pixel apart
// every 300 ms, from 4 up to 300, while the game is started; space starts over
// with a new figure at 4. No score and no end.
class FlashDotGame : public random_dot::DriftingFusionGame<FlashPattern> {
public:
    static constexpr double kStartSeparation = 4.0;
    static constexpr double kMaxSeparation = 300.0;
    static constexpr int kGrowthIntervalMs = 300;

    // The services' seed gives its figures and dots; none, fresh ones.
    FlashDotGame(ScreenServices services, random_dot::FusionCallbacks callbacks);
    ~FlashDotGame() override;

    std::optional<QFuture<void>> onLoad() override;
    void onRemove() override;

    void start() override;
    void resetGame() override;
    // The event-loop timer of the growth (not an engine timer: it ticks while
    // the engine is paused); null before the first start and after removal.
    QTimer* difficultyTimer() const { return difficultyTimer_.get(); }

private:
    void startDifficultyTimer();
    void grow();

    std::unique_ptr<QTimer> difficultyTimer_;
};

} // namespace flash_dot
