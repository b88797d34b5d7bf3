#pragma once

#include "games/binocular_vision/merge_view/random_dot/stepped_fusion_game.h"
#include "games/binocular_vision/merge_view/shape_merge/components/shape_pattern.h"

namespace shape_merge {

// An apple or a banana hides in the dots: arrow left says banana, arrow right
// apple. Answers move the pictures apart or together as in the E game.
class ShapeMergeGame : public random_dot::SteppedFusionGame<ShapePattern> {
public:
    // The services' seed gives its targets and dots; none, fresh ones.
    ShapeMergeGame(ScreenServices services, random_dot::FusionCallbacks callbacks);

    // Loads the two silhouettes first (once per run).
    std::optional<QFuture<void>> onLoad() override;

    void newGame();
    // Space restarts (see the base), else arrow left (banana) before arrow
    // right (apple).
    virtual void handleInput(ShapeType answer);

    ShapeType shape() const { return shape_; }

protected:
    void showNewTarget() override;
    bool answerFromKeys(const QSet<int>& keysPressed) override;

private:
    ShapeType shape_ = ShapeType::circle;
};

} // namespace shape_merge
