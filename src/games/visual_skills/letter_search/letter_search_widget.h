#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/visual_skills/letter_search/letter_search_game.h"

#include <memory>

class StrokeText;

namespace letter_search {

// The screen of "视觉辨别 - 找字母": the block over the raster, the red target
// line at the top and the help button in the left bar. It shows no cards.
class LetterSearchWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit LetterSearchWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    LetterSearchGame& game() const { return *game_; }
    bool playing() const { return playing_; }
    StrokeText* targetLine() const { return targetLine_; }

    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    std::shared_ptr<LetterSearchGame> game_;
    StrokeText* targetLine_;
    bool playing_ = false;
};

} // namespace letter_search
