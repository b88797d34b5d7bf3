#pragma once

#include "games/fine_stimulation/components/point_game_screen.h"
#include "games/fine_stimulation/game1/game1.h"

#include <memory>

namespace game1 {

// The screen of "精细描点": its instructions pause a running game and offer to
// go on with it or to start afresh.
class Game1Widget : public fine_stimulation::PointGameScreen {
    Q_OBJECT
public:
    explicit Game1Widget(ScreenServices services = {}, QWidget* parent = nullptr);

    Game1& game() const { return *game_; }
    void showTutorial() override;

private:
    std::shared_ptr<Game1> game_;
};

} // namespace game1
