#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/visual_skills/hat_shuffle/hat_shuffle_game.h"

#include <memory>

class StrokeText;

namespace hat_shuffle {

// The screen of "视觉追随 - 帽子移动": the status line at the top, the level and
// the help button in the left bar, and "训练结束" when a game ends.
class HatShuffleWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit HatShuffleWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    HatShuffleGame& game() const { return *game_; }
    StrokeText* messageText() const { return messageText_; }
    StrokeText* levelText() const { return levelText_; }
    int score() const { return score_; }

    // Opens nothing while the hats are shown or shuffled.
    void showTutorial();
    void showGameOverDialog();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    // Whether the instructions may open now.
    bool canShowTutorial() const;
    void refreshHelpButton();
    void setMessage(const QString& text);
    void setLevel(int level);
    void restartGame();

    std::shared_ptr<HatShuffleGame> game_;
    StrokeText* messageText_ = nullptr;
    StrokeText* levelText_ = nullptr;
    int score_ = 0;
};

} // namespace hat_shuffle
