/*
 * Declares the apple-banana screen, which owns its game and starts every next round with a new
 * random target.
 */
#pragma once

#include "games/binocular_vision/merge_view/components/fusion_game_screen.h"
#include "games/binocular_vision/merge_view/shape_merge/shape_merge_game.h"

namespace shape_merge {

// The screen of "随机点融合（苹果香蕉）".
class ShapeMergeWidget : public merge_view::FusionGameScreen {
    Q_OBJECT
public:
    explicit ShapeMergeWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    ShapeMergeGame& game() const { return *game_; }

protected:
    void nextRound() override { game_->newGame(); }

private:
    // Shared with the host, which receives it in the constructor.
    std::shared_ptr<ShapeMergeGame> game_;
};

} // namespace shape_merge
