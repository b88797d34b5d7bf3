#pragma once

#include "games/binocular_vision/merge_view/e_direction_merge/components/e_pattern.h"
#include "games/binocular_vision/merge_view/random_dot/stepped_fusion_game.h"

namespace e_direction_merge {

// The patient tells on which side the hidden E is open. A right answer draws the
// two pictures 10 px further apart (harder to fuse), a wrong one 10 px closer;
// every answer brings a new E with new dots.
class EDirectionMergeGame : public random_dot::SteppedFusionGame<EPattern> {
public:
    // The services' seed gives its targets and dots; none, fresh ones.
    EDirectionMergeGame(ScreenServices services, random_dot::FusionCallbacks callbacks);

    std::optional<QFuture<void>> onLoad() override;

    void newRound();
    // Space restarts (see the base), else the first held arrow of up, down,
    // left, right answers.
    virtual void handleDirectionInput(Direction answer);

    Direction direction() const { return direction_; }

protected:
    void showNewTarget() override;
    bool answerFromKeys(const QSet<int>& keysPressed) override;

private:
    Direction direction_ = Direction::up;
};

} // namespace e_direction_merge
