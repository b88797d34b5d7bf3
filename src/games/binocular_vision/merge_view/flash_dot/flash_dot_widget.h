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

protected:
    // Stopped, the separation stops growing; the blink goes on.
    void setGameStarted(bool started) override { game_->isStarted = started; }
    void setGlassesType(GlassesType glasses) override { game_->setGlassesType(glasses); }
    void startGame() override { game_->start(); }
    // The game judges no answers.
    void nextRound() override {}

private:
    std::shared_ptr<FlashDotGame> game_;
};

} // namespace flash_dot
