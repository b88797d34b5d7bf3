#pragma once

#include "games/binocular_vision/simultaneously_view/schulte_grid/schulte_grid_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

class QLabel;

namespace schulte_grid {

// The screen of "舒尔特表": the status line above the table, the time and the
// level in the left bar, and the result card after every round.
class SchulteGridWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit SchulteGridWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    SchulteGridGame& game() const { return *game_; }
    QLabel* topLine() const { return topLine_; }
    QLabel* timeLabel() const { return timeLabel_; }
    QLabel* levelLabel() const { return levelLabel_; }
    int timeValue() const { return timeValue_; }

    // The help button opens them too.
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void setTimeValue(int seconds);
    void setLevelValue(int level);
    void _handleResult(bool success);

    std::shared_ptr<SchulteGridGame> game_;
    QLabel* topLine_;
    QLabel* timeLabel_;
    QLabel* levelLabel_;
    int timeValue_ = -1;
};

} // namespace schulte_grid
