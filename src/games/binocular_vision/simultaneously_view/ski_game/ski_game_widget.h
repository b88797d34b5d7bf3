#pragma once

#include "games/binocular_vision/simultaneously_view/ski_game/components/virtual_joystick.h"
#include "games/binocular_vision/simultaneously_view/ski_game/ski_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

namespace ski_game {

// The screen of "滑雪": the track, the help button, the joystick where there is
// no keyboard, and the instructions and the result on the game's card.
class SkiGameWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit SkiGameWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    SkiGame& game() const { return *game_; }

    // The help button opens them too.
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void _handleStateChange(const QString& message);
    void showGameOverOverlay();

    std::shared_ptr<SkiGame> game_;
    VirtualJoystick* joystick_ = nullptr;
};

} // namespace ski_game
