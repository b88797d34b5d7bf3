#pragma once

#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_game.h"
#include "games/binocular_vision/simultaneously_view/components/arrow_controls.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

namespace cat_fish {

// The screen of "接蘑菇": the game, the help button and, where there is no
// keyboard, two held arrow buttons. Nothing of the score shows during play;
// the end dialog gives it.
class CatFishWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit CatFishWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    CatFishGame& game() const { return *game_; }
    int scoreValue() const { return scoreValue_; }
    const QString& statusValue() const { return statusValue_; }
    int timeValue() const { return timeValue_; }

    // The help button opens them too.
    void showTutorial();

protected:
    void afterFirstFrame() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onStatus(const QString& status);
    void showGameOverDialog();

    std::shared_ptr<CatFishGame> game_;
    int scoreValue_ = 0;
    QString statusValue_ = QStringLiteral("准备开始");
    int timeValue_ = 60;
    simultaneously_view::ArrowControls controls_;
};

} // namespace cat_fish
