#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/simultaneously_view/bounce_ball/components/ball.h"
#include "games/binocular_vision/simultaneously_view/bounce_ball/components/paddle.h"
#include "games/binocular_vision/simultaneously_view/components/is_playing_control.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/screen_services.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace bounce_ball {

struct BounceBallCallbacks {
    std::function<void(const QString& status)> onStateChanged;
};

// A brick breaker in a 4:3 area: the blue paddle, the red ball and bricks half
// red and half blue, so that one eye sees the paddle and the other the ball.
// Four levels with more bricks each; the ball falling out ends the game.
class BounceBallGame : public pyrix::PyrixGame,
                       public pyrix::KeyboardEvents,
                       public RedBlueGameMixin,
                       public simultaneously_view::IsPlayingControl {
public:
    struct Grid {
        int rows;
        int columns;
    };
    static Grid gridOf(int level);

    // From `services` the sound and the seed of the game's random numbers.
    BounceBallGame(ScreenServices services, BounceBallCallbacks callbacks);

    std::function<void(const QString&)> onStateChanged;
    std::shared_ptr<Ball> ball;
    std::shared_ptr<Paddle> paddle;
    std::vector<std::shared_ptr<Brick>> bricks;
    bool isMovingLeft = false;
    bool isMovingRight = false;
    double paddleSpeed = 400;
    int level = 1;
    QRectF gameArea;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    void render(QPainter& canvas) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;

    void initializeBricks();
    void start() override;
    void restart() override { reset(); start(); }
    void reset();
    // The on-screen arrows held down or let go.
    void setLeftMoving(bool moving) { isMovingLeft = moving; }
    void setRightMoving(bool moving) { isMovingRight = moving; }
    void prepareNextLevel();
    void gameWin();
    void gameOver();

    // The serve's angle in radians, uniform in [−30°, 30°).
    double serveAngle();
    std::mt19937& random() { return random_; }

private:
    void report(const QString& status);
    void hitFirstBrick();

    ScreenServices services_;
    std::mt19937 random_;
};

} // namespace bounce_ball
