#pragma once

#include "games/binocular_vision/stereoscopic_view/components/stereo_game_screen.h"
#include "games/binocular_vision/stereoscopic_view/depth_sort/depth_sort_game.h"

namespace depth_sort {

// The screen of "找远近": the glasses after the first frame, then the
// instructions; a card ends every round, and its "再来一次" deals a new one.
class DepthSortWidget : public stereoscopic_view::StereoGameScreen {
    Q_OBJECT
public:
    explicit DepthSortWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    DepthSortGame& game() const { return *game_; }

protected:
    void startGame() override { game_->start(); }
    void setGlassesType(GlassesType glasses) override { game_->setGlassesType(glasses); }
    void handleResult(bool completed) override;

private:
    std::shared_ptr<DepthSortGame> game_;
};

} // namespace depth_sort
