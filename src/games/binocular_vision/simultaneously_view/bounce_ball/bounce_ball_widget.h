#pragma once

#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_game.h"
#include "games/binocular_vision/simultaneously_view/components/arrow_controls.h"
#include "games/binocular_vision/simultaneously_view/components/sv_game_screen.h"

#include <memory>

namespace bounce_ball {

// The screen of "反弹球": the game, the help button and, where there is no
// keyboard, two arrow buttons held down to move the paddle.
class BounceBallSVWidget : public simultaneously_view::SVGameScreen {
    Q_OBJECT
public:
    explicit BounceBallSVWidget(simultaneously_view::ScreenServices services = {}, QWidget* parent = nullptr);

    BounceBallGame& game() const { return *game_; }
    const QString& statusValue() const { return statusValue_; }

    void showTutorial() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onStatus(const QString& status);
    void placeControls();

    std::shared_ptr<BounceBallGame> game_;
    QString statusValue_ = QStringLiteral("准备开始");
    simultaneously_view::ArrowControls controls_;
};

} // namespace bounce_ball
