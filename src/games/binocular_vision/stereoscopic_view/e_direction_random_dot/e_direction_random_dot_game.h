#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/pyrix_game.h"
#include "engine/timer/timer.h"
#include "games/binocular_vision/stereoscopic_view/components/play_callbacks.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/components/e_pattern.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/direction.h"
#include "games/kit/game_callbacks.h"
#include "games/kit/screen_services.h"

#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace e_direction_random_dot {

// "动态随机点（E方向）": the patient tells with the arrows to which side the
// hidden E opens. A right answer shows the E plainly for half a second, then a
// new E; answers keep counting meanwhile, each right one bringing one more new
// E when its half second is over. A wrong one only sounds. Directions and
// dots come from the generator of its services.
class EDirectionRandomDotGame : public pyrix::PyrixGame, public pyrix::KeyboardEvents {
public:
    static constexpr double kAnswerShown = 0.5; // seconds

    EDirectionRandomDotGame(ScreenServices services, GameCallbacks callbacks);

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    // The first of up, down, left, right held answers, at every press, repeat and release.
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;

    void start();
    void setGlassesType(GlassesType glasses);
    void generateNewPattern();
    void handleDirectionInput(Direction direction);

    bool isPlaying = false;
    GlassesType glasses = GlassesType::redBlue;
    Direction currentDirection = Direction::up;
    // Null until loaded.
    const std::shared_ptr<EPattern>& pattern() const { return pattern_; }

private:
    ScreenServices services_;
    GameCallbacks callbacks_;
    std::mt19937 random_;
    std::shared_ptr<EPattern> pattern_;
    // The new E of every right answer, each on its own half second.
    std::vector<pyrix::Timer> pendingPatterns_;
};

} // namespace e_direction_random_dot
