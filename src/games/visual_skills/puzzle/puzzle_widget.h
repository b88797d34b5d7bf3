#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/visual_skills/puzzle/puzzle_game.h"

namespace puzzle {

// The screen of "视觉思维 — 拼图": the game from its load on, the help and
// restart buttons, and 1.5 s after a solve the card that offers a harder grid
// or another picture.
class PuzzleWidget : public GameScreenFrame {
    Q_OBJECT
public:
    static constexpr int kCardDelayMs = 1500;

    explicit PuzzleWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    PuzzleGame& game() const { return *game_; }
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void showCompletionOverlay();
    void startFromInstructions();

    std::shared_ptr<PuzzleGame> game_;
    // The card of the last solve while it is still to come.
    GameTimers::Id pendingCard_ = 0;
};

} // namespace puzzle
