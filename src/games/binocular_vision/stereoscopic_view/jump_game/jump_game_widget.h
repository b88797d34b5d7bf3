#pragma once

#include "games/binocular_vision/stereoscopic_view/components/play_screen.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/jump_game.h"

#include <memory>


namespace jump_game {

// The screen of "小狗过河": the hint across the top, the help button; the
// glasses are asked for when a game is started or restarted from the
// instructions, not after a fall ("再来一局" plays on with them).
class JumpGameWidget : public stereoscopic_view::PlayScreen {
    Q_OBJECT
public:
    explicit JumpGameWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    JumpGame& game() const { return *game_; }
    const QString& message() const { return message_; }
    int score() const { return score_; }

    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void handleStateChange(const QString& text);

    std::shared_ptr<JumpGame> game_;
    QString message_ = stereoscopic_view::kReadyState;
    int score_ = 0;
};

} // namespace jump_game
