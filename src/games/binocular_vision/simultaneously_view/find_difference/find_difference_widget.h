#pragma once

#include "games/binocular_vision/simultaneously_view/find_difference/find_difference_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

class QLabel;

namespace find_difference {

// The screen of "找差异": the time, the progress and the level in the left bar,
// and an end dialog when a level is done or the time is up.
class FindDifferenceWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit FindDifferenceWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    FindDifferenceGame& game() const { return *game_; }
    QLabel* timeLabel() const { return timeLabel_; }
    QLabel* progressLabel() const { return progressLabel_; }
    QLabel* levelLabel() const { return levelLabel_; }
    const QString& statusValue() const { return statusValue_; }

    // The help button opens them too.
    void showTutorial();
    void showGameCompleteDialog(bool success = true);

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void setTimeValue(int seconds);
    void setLevelValue(int level);
    void setStatusValue(const QString& status);

    std::shared_ptr<FindDifferenceGame> game_;
    QLabel* timeLabel_;
    QLabel* progressLabel_;
    QLabel* levelLabel_;
    int timeValue_ = 0;
    QString statusValue_ = QStringLiteral("准备开始");
};

} // namespace find_difference
