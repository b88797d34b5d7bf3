#pragma once

#include "games/fine_stimulation/components/point_game_screen.h"
#include "games/fine_stimulation/game2/game2.h"

#include <memory>

namespace game2 {

// The screen of "连线": opened during play its instructions stop the game, and
// their one button always starts afresh.
class Game2Widget : public fine_stimulation::PointGameScreen {
    Q_OBJECT
public:
    explicit Game2Widget(ScreenServices services = {}, QWidget* parent = nullptr);

    Game2& game() const { return *game_; }
    void showTutorial() override;

private:
    std::shared_ptr<Game2> game_;
};

} // namespace game2
