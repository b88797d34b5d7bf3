#pragma once

#include "games/binocular_vision/merge_view/animal_bound/animal_bound_game.h"
#include "games/binocular_vision/merge_view/components/fusion_states.h"
#include "games/kit/game_screen_frame.h"

#include <functional>
#include <memory>

class QLabel;

namespace animal_bound {

// The screen of "融合找相同": the instructions come first and ask for the
// glasses themselves; the game is paused while they are open. Score, time and
// status are kept but shown nowhere.
class AnimalBoundWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit AnimalBoundWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    AnimalBoundGame& game() const { return *game_; }
    int scoreValue() const { return scoreValue_; }
    int timeValue() const { return timeValue_; }
    const QString& statusValue() const { return statusValue_; }

    void showTutorial();

protected:
    void handleStateChange(const QString& text);
    void afterFirstFrame() override { showTutorial(); }
    void layoutExtraLayers() override;

private:
    // The settings dialog, then `then` once it gave the glasses; nothing without an answer.
    void askSettingsThen(std::function<void()> then);

    std::shared_ptr<AnimalBoundGame> game_;
    QLabel* instruction_ = nullptr;
    int scoreValue_ = 0;
    int timeValue_ = AnimalBoundGame::kRunSeconds;
    QString statusValue_ = merge_view::kReadyToStart;
};

} // namespace animal_bound
