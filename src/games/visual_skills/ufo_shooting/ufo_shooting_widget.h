#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/visual_skills/ufo_shooting/ufo_shooting_game.h"

class StrokeText;

namespace ufo_shooting {

// The screen of "手眼协调 - 飞碟射击": the game, the help button and the lives
// line across the top. The instructions pause a running game and offer to
// restart or go on; the end of a game opens its dialog 200 ms later.
class UfoShootingWidget : public GameScreenFrame {
    Q_OBJECT
public:
    static constexpr int kEndDialogDelayMs = 200;

    explicit UfoShootingWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    UfoShootingGame& game() const { return *game_; }
    int scoreValue() const { return scoreValue_; }
    int livesValue() const { return livesValue_; }
    const QString& stateText() const { return stateText_; }
    double timeLeftValue() const { return timeLeftValue_; }
    StrokeText* livesLine() const { return livesLine_; }

    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void setLives(int lives);
    void showGameOverDialog(const QString& text);

    std::shared_ptr<UfoShootingGame> game_;
    int scoreValue_ = 0;
    int livesValue_ = 3;
    QString stateText_ = QStringLiteral("准备开始");
    double timeLeftValue_ = 60;
    StrokeText* livesLine_ = nullptr;
};

} // namespace ufo_shooting
