#pragma once

#include "games/binocular_vision/simultaneously_view/save_bee_sv/save_bee_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

namespace save_bee_sv {

// The screen of "抢救蜜蜂": the help button, the instructions and the
// game-over card on the shared card.
class SaveBeeWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit SaveBeeWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    SaveBeeGame& game() const { return *game_; }
    // The help button opens them too.
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void _handleStateChange(const QString& message);
    void showGameOverOverlay();

    std::shared_ptr<SaveBeeGame> game_;
};

} // namespace save_bee_sv
