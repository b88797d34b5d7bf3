#pragma once

#include "games/binocular_vision/stereoscopic_view/components/stereo_game_screen.h"
#include "games/binocular_vision/stereoscopic_view/link_game/link_game.h"

namespace link_game {

// The screen of "连连看": the instructions after the first frame, whose
// "开始训练" starts the game; when no swap is left, "训练结束" offers
// "重新开始" on a new board.
class LinkGameWidget : public stereoscopic_view::StereoGameScreen {
    Q_OBJECT
public:
    explicit LinkGameWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    LinkGame& game() const { return *game_; }
    // The last status the game reported ("准备开始" at first); nothing shows it.
    const QString& stateText() const { return stateText_; }

protected:
    void startGame() override { game_->start(); }

private:
    void handleGameState(const QString& text);

    std::shared_ptr<LinkGame> game_;
    QString stateText_ = stereoscopic_view::kReadyState;
};

} // namespace link_game
