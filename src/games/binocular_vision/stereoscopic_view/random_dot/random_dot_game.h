#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/stereoscopic_view/components/play_callbacks.h"
#include "games/binocular_vision/stereoscopic_view/random_dot/components/dot_pattern.h"
#include "games/binocular_vision/stereoscopic_view/random_dot/components/reference_shape.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/game_callbacks.h"
#include "games/kit/screen_services.h"

#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace stereo_random_dot {

// "静态随机点": one stereogram hides a circle, a square or a triangle; the
// patient taps the matching outline in the column at the left. A right answer
// brings a new shape (it may be the same one) in new dots; a wrong one leaves
// the pattern as it is. Laid out once, at load. Its shapes and dots come from
// the generator of its services.
class RandomDotGame : public pyrix::PyrixGame, public pyrix::TapCallbacks, public RedBlueGameMixin {
public:
    RandomDotGame(ScreenServices services, GameCallbacks callbacks);

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void start();
    void selectRandomShape();

    bool isPlaying = false;
    // Null until loaded.
    const std::shared_ptr<DotPattern>& dotPattern() const { return dotPattern_; }
    const std::vector<std::shared_ptr<ReferenceShape>>& referenceShapes() const { return referenceShapes_; }
    const std::shared_ptr<ReferenceShape>& currentShape() const { return currentShape_; }

private:
    ScreenServices services_;
    GameCallbacks callbacks_;
    std::mt19937 random_;
    std::shared_ptr<DotPattern> dotPattern_;
    std::vector<std::shared_ptr<ReferenceShape>> referenceShapes_;
    std::shared_ptr<ReferenceShape> currentShape_;
};

} // namespace stereo_random_dot
