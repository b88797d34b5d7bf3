#pragma once

#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_game.h"
#include "games/binocular_vision/simultaneously_view/components/arrow_controls.h"
#include "games/kit/game_screen_frame.h"

#include <memory>
#include <optional>

namespace bounce_ball {

// The screen of "反弹球": the game, the help button and, where there is no
// keyboard, two arrow buttons held down to move the paddle.
class BounceBallSVWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit BounceBallSVWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    BounceBallGame& game() const { return *game_; }
    const QString& statusValue() const { return statusValue_; }

    // The help button opens them too.
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void onStatus(const QString& status);
    void showCard(const QString& title, std::optional<QString> message, const QString& action,
                  std::function<void()> then);
    void placeControls();

    std::shared_ptr<BounceBallGame> game_;
    QString statusValue_ = QStringLiteral("准备开始");
    simultaneously_view::ArrowControls controls_;
};

} // namespace bounce_ball
