#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/visual_skills/hand_eye/pipe/pipe_game.h"

#include <memory>

class StrokeText;

namespace hand_eye::pipe {

// The screen of "手眼协调 — 管道": the pipe over the raster, the status line at
// the top, the help and restart buttons in the left bar, and the cards: the
// instructions, whose "好的" starts the game, and the completion card.
class PipeWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit PipeWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    PipeGame& game() const { return *game_; }
    StrokeText* statusLine() const { return statusLine_; }

    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void handleStateChange(const QString& text);

    std::shared_ptr<PipeGame> game_;
    StrokeText* statusLine_;
};

} // namespace hand_eye::pipe
