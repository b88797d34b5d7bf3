#pragma once

#include "games/binocular_vision/stereoscopic_view/components/stereo_game_screen.h"
#include "games/binocular_vision/stereoscopic_view/marble_link/marble_link_game.h"

namespace marble_link {

// The screen of "连棋": the instructions after the first frame, whose
// "开始训练" starts the game; a full board brings the card "结果", whose
// "再来一局" starts again on a new board.
class MarbleLinkWidget : public stereoscopic_view::StereoGameScreen {
    Q_OBJECT
public:
    explicit MarbleLinkWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    MarbleLinkGame& game() const { return *game_; }
    // What the game last reported; nothing on the screen shows them.
    int scoreValue() const { return scoreValue_; }
    const QString& stateText() const { return stateText_; }

protected:
    void startGame() override { game_->start(); }

private:
    void handleGameState(const QString& text);

    std::shared_ptr<MarbleLinkGame> game_;
    int scoreValue_ = 0;
    QString stateText_ = stereoscopic_view::kReadyState;
};

} // namespace marble_link
