#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/simultaneously_view/components/is_playing_control.h"
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/components/balloon.h"
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/components/bullet.h"
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/components/mouse.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/game_timers.h"
#include "games/kit/screen_services.h"

#include <QRectF>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace shoot_balloon_sv {

struct ShootBalloonCallbacks {
    std::function<void(const QString& message)> onStateChanged;
};

// A red mouse on the left of a framed area fires pellets to the right at
// still red and blue balloons; one more balloon comes every 2 s, up to 10.
// Shooting every balloon ends the round.
class ShootBalloonGame : public pyrix::PyrixGame,
                         public pyrix::KeyboardEvents,
                         public RedBlueGameMixin,
                         public simultaneously_view::IsPlayingControl {
public:
    static constexpr int kFirstBalloons = 5;
    static constexpr int kMaxBalloons = 10;
    static constexpr int kSpawnMs = 2000;
    static constexpr qint64 kCooldownMs = 500;

    // From `services` the sound, the clock of the cooldown and the seed of the
    // game's random numbers.
    ShootBalloonGame(ScreenServices services, ShootBalloonCallbacks callbacks);

    QRectF gameArea;
    QRectF balloonArea;
    std::shared_ptr<Mouse> mouse;
    std::vector<std::shared_ptr<Balloon>> balloons;
    std::vector<std::shared_ptr<Bullet>> bullets;
    bool isMovingUp = false;
    bool isMovingDown = false;
    // Milliseconds of the screen's clock at the last shot; unset until the first, which always fires.
    std::optional<qint64> lastShotTime;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    void render(QPainter& canvas) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;
    void onRemove() override;

    void start() override;
    void restart() override { reset(); start(); }
    void reset();
    // The on-screen arrows held down or let go.
    void setUpMoving(bool moving) { isMovingUp = moving; }
    void setDownMoving(bool moving) { isMovingDown = moving; }
    void shoot();
    void spawnBalloon();
    bool isBalloonTimerRunning() const { return balloonTimer_.isRunning(); }
    GameTimers& timers() { return timers_; }

private:
    void placeMouse();
    void spawnFirstBalloons();
    void handleBullets();

    ScreenServices services_;
    ShootBalloonCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
    // Its ticks do not look at isPlaying.
    RepeatingTick balloonTimer_{timers_, kSpawnMs, [this] { spawnBalloon(); }};
};

} // namespace shoot_balloon_sv
