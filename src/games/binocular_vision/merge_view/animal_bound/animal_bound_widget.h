#pragma once

#include "engine/widget/game_widget.h"
#include "games/binocular_vision/merge_view/animal_bound/animal_bound_game.h"
#include "games/kit/base_game_state.h"

#include <QPointer>
#include <memory>

class QLabel;

namespace animal_bound {

// The screen of "融合找相同": the instructions come first and ask for the
// glasses themselves; the game is paused while they are open. Score, time and
// status are kept but shown nowhere.
class AnimalBoundWidget : public BaseGameState {
    Q_OBJECT
public:
    explicit AnimalBoundWidget(QWidget* parent = nullptr);
    ~AnimalBoundWidget() override;

    AnimalBoundGame& game() const { return *game_; }
    pyrix::GameWidget* gameView() const { return gameView_; }
    QWidget* helpButton() const { return helpButton_; }
    int scoreValue() const { return scoreValue_; }
    int timeValue() const { return timeValue_; }
    const QString& statusValue() const { return statusValue_; }

    void showTutorial();

protected:
    // For tests: the sounds of the answers.
    AnimalBoundWidget(GameSoundInterface* sound, QWidget* parent);
    void handleStateChange(const QString& text);
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The settings dialog, then `then` once it gave the glasses; nothing without an answer.
    void askSettingsThen(std::function<void()> then);
    void focusGame();
    void layoutLayers();

    std::shared_ptr<AnimalBoundGame> game_;
    QPointer<pyrix::GameWidget> gameView_;
    QLabel* instruction_ = nullptr;
    QWidget* helpButton_ = nullptr;
    int scoreValue_ = 0;
    int timeValue_ = AnimalBoundGame::kRunSeconds;
    QString statusValue_ = QStringLiteral("准备开始");
    bool firstFrameSeen_ = false;
};

} // namespace animal_bound
