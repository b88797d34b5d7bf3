#pragma once

#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_game.h"
#include "games/binocular_vision/simultaneously_view/components/arrow_controls.h"
#include "games/binocular_vision/simultaneously_view/components/sv_game_screen.h"

#include <memory>

namespace cat_fish {

// The screen of "接蘑菇": the game, the help button and, where there is no
// keyboard, two held arrow buttons. Nothing of the score shows during play;
// the end dialog gives it.
class CatFishWidget : public simultaneously_view::SVGameScreen {
    Q_OBJECT
public:
    explicit CatFishWidget(simultaneously_view::ScreenServices services = {}, QWidget* parent = nullptr);

    CatFishGame& game() const { return *game_; }
    int scoreValue() const { return scoreValue_; }
    const QString& statusValue() const { return statusValue_; }
    int timeValue() const { return timeValue_; }

    void showTutorial() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onStatus(const QString& status);
    void showGameOverDialog();

    std::shared_ptr<CatFishGame> game_;
    int scoreValue_ = 0;
    QString statusValue_ = QStringLiteral("准备开始");
    int timeValue_ = 60;
    bool shown_ = false;
    simultaneously_view::ArrowControls controls_;
};

} // namespace cat_fish
