#pragma once

#include "games/binocular_vision/simultaneously_view/animal_frame/animal_frame_game.h"
#include "games/binocular_vision/simultaneously_view/components/sv_game_screen.h"

#include <memory>
#include <optional>

namespace animal_frame {

// The screen of "框套动物": the instruction line at the top and the help
// button; no score or time is shown.
class AnimalFrameWidget : public simultaneously_view::SVGameScreen {
    Q_OBJECT
public:
    struct Options {
        simultaneously_view::ScreenServices services;
        std::optional<quint32> seed;
    };

    explicit AnimalFrameWidget(Options options = {}, QWidget* parent = nullptr);

    AnimalFrameGame& game() const { return *game_; }
    int scoreValue() const { return scoreValue_; }
    const QString& statusValue() const { return statusValue_; }

    void showTutorial() override;

private:
    void setStatus(const QString& status);
    // Asks the flash mode, then runs `then` with the answer in the game's record.
    void askSettingsThen(std::function<void()> then);
    void showGameCompleteDialog();

    std::shared_ptr<AnimalFrameGame> game_;
    int scoreValue_ = 0;
    QString statusValue_ = QStringLiteral("准备开始");
};

} // namespace animal_frame
