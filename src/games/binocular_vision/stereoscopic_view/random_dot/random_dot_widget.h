#pragma once

#include "games/binocular_vision/stereoscopic_view/components/stereo_game_screen.h"
#include "games/binocular_vision/stereoscopic_view/random_dot/random_dot_game.h"

namespace stereo_random_dot {

// The screen of "静态随机点": instructions after the first frame, a card after every answer.
class RandomDotWidget : public stereoscopic_view::StereoGameScreen {
    Q_OBJECT
public:
    explicit RandomDotWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    RandomDotGame& game() const { return *game_; }

protected:
    // Pressed again from the help button, it only starts again: the pattern stays.
    void startGame() override { game_->start(); }
    void handleResult(bool right) override;

private:
    std::shared_ptr<RandomDotGame> game_;
};

} // namespace stereo_random_dot
