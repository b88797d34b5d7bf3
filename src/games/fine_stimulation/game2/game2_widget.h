#pragma once

#include "games/fine_stimulation/game2/game2.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

namespace game2 {

// The screen of "连线": the game over the raster, the help button on the left,
// the instructions after the first frame (opened during play they stop it, and
// their one button always starts afresh) and the result dialog at the end.
class Game2Widget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit Game2Widget(ScreenServices services = {}, QWidget* parent = nullptr);

    Game2& game() const { return *game_; }
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    std::shared_ptr<Game2> game_;
};

} // namespace game2
