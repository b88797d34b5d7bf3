#pragma once

#include "games/fine_stimulation/game1/game1.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

namespace game1 {

// The screen of "精细描点": the game over the raster, the help button on the
// left, the instructions after the first frame (they pause a running game) and
// the result dialog at the end of the hour.
class Game1Widget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit Game1Widget(ScreenServices services = {}, QWidget* parent = nullptr);

    Game1& game() const { return *game_; }
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    std::shared_ptr<Game1> game_;
};

} // namespace game1
