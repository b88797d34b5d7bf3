#pragma once

#include "games/fine_stimulation/wire_thread/wire_thread_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

namespace wire_thread {

// The screen of "穿钢丝": the game over the raster, the help button at the top
// centre, the instructions card that starts the game once, and the level card.
class WireThreadWidget : public GameScreenFrame {
    Q_OBJECT
public:
    static constexpr int helpTop = 8;

    // A random layout unless the services carry a seed.
    explicit WireThreadWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    ~WireThreadWidget() override;

    WireThreadGame& game() const { return *game_; }

    void _showTutorial();
    void _showGameOverDialog();

protected:
    void afterFirstFrame() override { _showTutorial(); }
    void layoutExtraLayers() override;

private:
    std::shared_ptr<WireThreadGame> game_;
    QWidget* helpLayer_ = nullptr;
};

} // namespace wire_thread
