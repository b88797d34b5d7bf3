#pragma once

#include "games/fine_stimulation/components/blinking_point_game.h"
#include "games/kit/game_screen_frame.h"

namespace fine_stimulation {

// The screen of a blinking-point game: the game over the raster, the help
// button on the left, the instructions after the first frame and, at the end
// of the hour, the score dialog, whose "再来一局" starts the next hour.
class PointGameScreen : public GameScreenFrame {
    Q_OBJECT
public:
    virtual void showTutorial() = 0;

protected:
    PointGameScreen(ScreenServices services, QWidget* parent);

    // What the game calls at the end of the hour.
    BlinkingPointGame::GameOver scoreDialogAtTheEnd();
    // Once, from the derived constructor, with the game it made.
    void hostPointGame(std::shared_ptr<BlinkingPointGame> game);

    void afterFirstFrame() override { showTutorial(); }

private:
    BlinkingPointGame* game_ = nullptr;
};

} // namespace fine_stimulation
