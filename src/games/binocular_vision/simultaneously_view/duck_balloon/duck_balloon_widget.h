#pragma once

#include "games/binocular_vision/simultaneously_view/duck_balloon/duck_balloon_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

class QLabel;

namespace duck_balloon {

// The screen of "小鸭扑字母": the hint line at the top, over everything, the
// help button, and the level card.
class DuckBalloonWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit DuckBalloonWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    DuckBalloonGame& game() const { return *game_; }
    QLabel* topLine() const { return topLine_; }

    // The help button opens them too.
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void _handleStateChange(const QString& message);
    void showLevelCompleteOverlay();

    std::shared_ptr<DuckBalloonGame> game_;
    QLabel* topLine_;
};

} // namespace duck_balloon
