/*
 * Wires the E-direction game into the fusion screen: each judged answer reaches nextRound(), which
 * asks the game for a new E.
 */
#pragma once

#include "games/binocular_vision/merge_view/components/fusion_game_screen.h"
#include "games/binocular_vision/merge_view/e_direction_merge/e_direction_merge_game.h"

namespace e_direction_merge {

// The screen of "随机点融合（E字方向）".
class EDirectionMergeWidget : public merge_view::FusionGameScreen {
    Q_OBJECT
public:
    explicit EDirectionMergeWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    EDirectionMergeGame& game() const { return *game_; }

protected:
    // Called after each judged answer, right or wrong, so the patient always gets a fresh
    // direction.
    void nextRound() override { game_->newRound(); }

private:
    std::shared_ptr<EDirectionMergeGame> game_;
};

} // namespace e_direction_merge
