#pragma once

#include "games/binocular_vision/stereoscopic_view/components/play_screen.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/fruit_game.h"

#include <memory>

class QLabel;

namespace fruit_game {

// The screen of "捡水果": the hint across the top, the score and the help
// button in the left bar; the instructions after the first frame and from the
// help button (pausing a game), the end dialog after 3600 s of play.
class FruitGameWidget : public stereoscopic_view::PlayScreen {
    Q_OBJECT
public:
    explicit FruitGameWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    FruitGame& game() const { return *game_; }
    QLabel* scoreLabel() const { return scoreLabel_; }
    const QString& message() const { return message_; }
    int timeLeft() const { return timeLeft_; }

    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void handleStateChange(const QString& text);

    std::shared_ptr<FruitGame> game_;
    QLabel* scoreLabel_ = nullptr;
    int timeLeft_ = 3600;
    QString message_ = stereoscopic_view::kReadyState;
};

} // namespace fruit_game
