#pragma once

#include "engine/components/mixins/drag_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/simultaneously_view/animal_frame/components/animal_component.h"
#include "games/binocular_vision/simultaneously_view/animal_frame/components/frame_component.h"
#include "games/binocular_vision/simultaneously_view/components/is_playing_control.h"
#include "games/kit/firework_component.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/game_timers.h"
#include "games/kit/screen_services.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace animal_frame {

struct AnimalFrameCallbacks {
    std::function<void(int score)> onScoreChanged;
    std::function<void(const QString& status)> onStateChanged;
};

// An animal at a random place and a frame the patient drags over it; frame
// and animal blink red and blue, in the same or in opposite phases. A frame
// dropped within 20 px of the animal's centre scores 10 and brings the next
// animal; within 100 px the animal runs away. The game has no end.
class AnimalFrameGame : public pyrix::PyrixGame,
                        public pyrix::DragCallbacks,
                        public RedBlueGameMixin,
                        public simultaneously_view::IsPlayingControl {
public:
    static constexpr double kFramedDistance = 20;
    static constexpr double kNearMissDistance = 100;
    static constexpr int kPoints = 10;
    static constexpr int kSpawnDelayMs = 300;
    // This game's burst is finer than the kit's: thirty 4-px dots out of the
    // centre of its box at 100 to 200 px/s, falling less and fading faster.
    static constexpr FireworkStyle kBurst{.particleCount = 30,
                                          .dotSize = 4,
                                          .gravity = 200,
                                          .fadeRate = 2,
                                          .baseSpeed = 200,
                                          .slowest = 0.5,
                                          .fastest = 1.0,
                                          .palette = {0xFFF44336, 0xFF2196F3, 0xFF4CAF50, 0xFFFFEB3B, 0xFF9C27B0,
                                                      0xFFFF9800},
                                          .centred = true};
    static const QStringList animalImages;

    // From `services` the sound and the seed of the game's random numbers.
    AnimalFrameGame(ScreenServices services, AnimalFrameCallbacks callbacks);

    std::shared_ptr<FrameComponent> frame;
    std::shared_ptr<AnimalComponent> currentAnimal;
    int score = 0;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    bool onDragUpdate(pyrix::DragUpdateEvent& event) override;
    bool onDragEnd(pyrix::DragEndEvent& event) override;
    void onRemove() override;

    void start() override;
    void restart() override { reset(); start(); }
    void reset();
    void spawnNewAnimal();

    // Uniform in [0, 1), from the game's generator.
    double unitRandom();
    GameTimers& timers() { return timers_; }

private:
    void reportScore();
    void reportStatus(const QString& status);

    ScreenServices services_;
    AnimalFrameCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
};

} // namespace animal_frame
