#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/simultaneously_view/components/is_playing_control.h"
#include "games/binocular_vision/simultaneously_view/ski_game/components/skier.h"
#include "games/binocular_vision/simultaneously_view/ski_game/components/track_border.h"
#include "games/binocular_vision/simultaneously_view/ski_game/components/track_object.h"
#include "games/kit/screen_services.h"

#include <QString>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace ski_game {

struct SkiCallbacks {
    std::function<void(const QString& message)> onStateChanged;
};

// A skier between two scrolling borders dodges obstacles and collects cakes
// coming down the track; the patient steers and sets the track's speed. An
// obstacle ends the run.
class SkiGame : public pyrix::PyrixGame,
                public pyrix::KeyboardEvents,
                public simultaneously_view::IsPlayingControl {
public:
    static constexpr double kStartSpeed = 200;
    static constexpr double kMinSpeed = 100;
    static constexpr double kMaxSpeed = 400;
    static constexpr double kSpeedStep = 50;

    // From `services` the sound and the seed of the game's random numbers.
    SkiGame(ScreenServices services, SkiCallbacks callbacks);

    std::function<void(const QString&)> onStateChanged;
    std::shared_ptr<Skier> skier;
    std::vector<std::shared_ptr<Obstacle>> obstacles;
    std::vector<std::shared_ptr<Cake>> cakes;
    std::shared_ptr<TrackBorder> leftBorder;
    std::shared_ptr<TrackBorder> rightBorder;
    double speed = kStartSpeed;
    bool isMovingLeft = false;
    bool isMovingRight = false;
    double spawnTimer = 0;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;

    void start() override;
    // The track cleared, the skier back in the middle in a new colour, and started.
    void restart() override;
    void setLeftMoving(bool moving);
    void setRightMoving(bool moving);
    void increaseSpeed();
    void decreaseSpeed();
    void _spawnObstacles();
    void _spawnCakes();

    double innerLeft() const;
    double innerRight() const;
    std::mt19937& random() { return random_; }

private:
    void _gameOver();
    QColor randomColor();
    // x of a new object of side s, clear of both borders by half its width.
    double spawnX(double s);

    ScreenServices services_;
    std::mt19937 random_;
};

} // namespace ski_game
