#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/visual_skills/schulte_table/schulte_table_game.h"

#include <QString>
#include <memory>

class StrokeText;

namespace schulte_table {

// The screen of "视觉广度 — 舒尔特表": the table over the raster, the level and
// the seconds left in the left bar above the help button, the status line at
// the top and the result card after every level.
class SchulteTableWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit SchulteTableWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    SchulteTableGame& game() const { return *game_; }
    int score() const { return score_; }
    bool playing() const { return playing_; }
    int level() const { return level_; }
    int time() const { return time_; }
    QString message() const;
    StrokeText* levelNumber() const { return levelNumber_; }
    StrokeText* timeText() const { return timeText_; }
    StrokeText* statusLine() const { return statusLine_; }

    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void setLevel(int level);
    void setTime(int seconds);
    void handleResult(bool completed);

    std::shared_ptr<SchulteTableGame> game_;
    StrokeText* levelNumber_;
    StrokeText* timeText_;
    StrokeText* statusLine_;
    int score_ = 0;
    bool playing_ = false;
    int level_ = 1;
    int time_ = 0;
};

} // namespace schulte_table
