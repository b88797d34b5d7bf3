#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/visual_skills/partial_perception/partial_perception_game.h"

#include <QPointer>
#include <memory>

class StrokeText;

namespace partial_perception {

// The screen of "视觉认知 - 局部感知": the status line at the top, the help
// button, and a result card after the last pick of a round.
class PartialPerceptionWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit PartialPerceptionWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    PartialPerceptionGame& game() const { return *game_; }
    StrokeText* statusText() const { return statusText_; }
    bool playing() const { return playing_; }

    // Opening it pauses nothing: the sweep goes on under the dialog.
    void showTutorial();
    void showGameOverDialog(int correct, int total);

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void setStatus(const QString& text);
    void setPlaying(bool playing);

    std::shared_ptr<PartialPerceptionGame> game_;
    StrokeText* statusText_ = nullptr;
    bool playing_ = false;
    // The open instructions, whose buttons follow whether a round runs.
    QPointer<QWidget> tutorial_;
};

} // namespace partial_perception
