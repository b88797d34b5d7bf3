#pragma once

#include "games/binocular_vision/simultaneously_view/components/hold_button.h"
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/shoot_balloon_game.h"
#include "games/kit/game_screen_frame.h"

#include <functional>
#include <memory>

namespace shoot_balloon_sv {

// The screen of "射气球": the help button, the completion card and, on
// screens without a keyboard, the up, down and fire buttons.
class ShootBalloonWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit ShootBalloonWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    ShootBalloonGame& game() const { return *game_; }
    // The help button opens them too.
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void _handleStateChange(const QString& message);
    void showGameCompleteOverlay();
    simultaneously_view::HoldButton* _buildControlButton(simultaneously_view::HoldButton::Icon icon,
                                                         std::function<void()> onPressed,
                                                         std::function<void()> onReleased = {});
    void placeControls();

    std::shared_ptr<ShootBalloonGame> game_;
    simultaneously_view::HoldButton* up_ = nullptr;
    simultaneously_view::HoldButton* down_ = nullptr;
    simultaneously_view::HoldButton* fire_ = nullptr;
};

} // namespace shoot_balloon_sv
