/*
 * Declares the screen of the flash-dot exercise: a fusion game screen that holds its FlashDotGame
 * through a shared pointer and hands it out by reference.
 */
#pragma once

#include "games/binocular_vision/merge_view/components/fusion_game_screen.h"
#include "games/binocular_vision/merge_view/flash_dot/flash_dot_game.h"

namespace flash_dot {

// The screen of "随机点交替闪烁".
class FlashDotWidget : public merge_view::FusionGameScreen {
    Q_OBJECT
public:
    explicit FlashDotWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    FlashDotGame& game() const { return *game_; }

private:
    std::shared_ptr<FlashDotGame> game_;
};

} // namespace flash_dot
