#pragma once

#include "games/binocular_vision/stereoscopic_view/components/stereo_game_screen.h"
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/dynamic_dot_game.h"

namespace dynamic_dot {

// The screen of "动态随机点（找匹配）": instructions after the first frame; every
// judged pair stops the dots and opens a dialog whose "再来一次" deals anew.
class DynamicDotWidget : public stereoscopic_view::StereoGameScreen {
    Q_OBJECT
public:
    explicit DynamicDotWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    DynamicDotGame& game() const { return *game_; }

protected:
    void startGame() override { game_->start(); }
    void handleResult(bool right) override;

private:
    std::shared_ptr<DynamicDotGame> game_;
};

} // namespace dynamic_dot
