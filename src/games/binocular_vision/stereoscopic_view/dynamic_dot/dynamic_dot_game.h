#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/stereoscopic_view/components/play_callbacks.h"
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/components/dot_pattern.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/game_callbacks.h"
#include "games/kit/screen_services.h"

#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace dynamic_dot {

// "动态随机点（找匹配）": four stereograms in a 2 × 2 grid, two hiding one
// shape and two another; their dots change every two seconds while the game
// runs. The patient picks the two that hide the same shape; the second pick
// is judged and taps stop until the next deal. Deals and dots come from the
// generator of its services.
class DynamicDotGame : public pyrix::PyrixGame, public pyrix::TapCallbacks, public RedBlueGameMixin {
public:
    DynamicDotGame(ScreenServices services, GameCallbacks callbacks);

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void start();
    // The dots stand still and taps are ignored, while a result is read.
    void freeze() { isPlaying = false; }
    // After a result: running again with a new deal.
    void next();
    void generatePatterns();

    bool isPlaying = false;
    bool canTap = true;
    // In creation order: top left, top right, bottom left, bottom right.
    const std::vector<std::shared_ptr<DotPattern>>& patterns() const { return patterns_; }
    const std::shared_ptr<DotPattern>& selectedPattern() const { return selectedPattern_; }

private:
    ScreenServices services_;
    GameCallbacks callbacks_;
    std::mt19937 random_;
    std::vector<std::shared_ptr<DotPattern>> patterns_;
    std::shared_ptr<DotPattern> selectedPattern_;
};

} // namespace dynamic_dot
