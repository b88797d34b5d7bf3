#pragma once

#include "games/binocular_vision/simultaneously_view/animal_frame/animal_frame_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

class QLabel;

namespace animal_frame {

// The screen of "框套动物": the instruction line at the top and the help
// button; no score or time is shown.
class AnimalFrameWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit AnimalFrameWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    AnimalFrameGame& game() const { return *game_; }
    QLabel* topLine() const { return topLine_; }
    int scoreValue() const { return scoreValue_; }
    const QString& statusValue() const { return statusValue_; }

    // The help button opens them too.
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void setStatus(const QString& status);
    // Asks the flash mode, then runs `then` with the answer in the game's record.
    void askSettingsThen(std::function<void()> then);
    void showGameCompleteDialog();

    std::shared_ptr<AnimalFrameGame> game_;
    QLabel* topLine_;
    int scoreValue_ = 0;
    QString statusValue_ = QStringLiteral("准备开始");
};

} // namespace animal_frame
