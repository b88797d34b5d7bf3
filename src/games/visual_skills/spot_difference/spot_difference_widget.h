#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/visual_skills/spot_difference/spot_difference_game.h"

#include <memory>

class StrokeText;

namespace spot_difference {

// The screen of "视觉辨别 — 找差异": the two halves, the count of differences
// left at the top, the help button, and a card when every one is found.
class SpotDifferenceWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit SpotDifferenceWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    SpotDifferenceGame& game() const { return *game_; }
    StrokeText* remainingText() const { return remainingText_; }

    void showTutorial();
    void showGameCompleteDialog();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void setRemaining(int remaining);

    std::shared_ptr<SpotDifferenceGame> game_;
    StrokeText* remainingText_ = nullptr;
};

} // namespace spot_difference
