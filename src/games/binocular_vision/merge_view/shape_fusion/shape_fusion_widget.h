/*
 * Declares the screen that owns the shape-fusion game; each next round asks the game for a new
 * pattern.
 */
#pragma once

#include "games/binocular_vision/merge_view/components/fusion_game_screen.h"
#include "games/binocular_vision/merge_view/shape_fusion/shape_fusion_game.h"

namespace shape_fusion {

// The screen of "随机点融合". It shows no separation line.
class ShapeFusionWidget : public merge_view::FusionGameScreen {
    Q_OBJECT
public:
    explicit ShapeFusionWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    ShapeFusionGame& game() const { return *game_; }

protected:
    void nextRound() override { game_->generateNewPattern(); }

private:
    // Shared with the host, which receives this pointer in the constructor.
    std::shared_ptr<ShapeFusionGame> game_;
};

} // namespace shape_fusion
