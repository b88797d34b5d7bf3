#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/simultaneously_view/cat_fish/components/cat_component.h"
#include "games/binocular_vision/simultaneously_view/cat_fish/components/fish_component.h"
#include "games/binocular_vision/simultaneously_view/components/is_playing_control.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/screen_services.h"

#include <QString>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace cat_fish {

// The cat's speed in pixels per second; the screen sets it after its first frame.
extern double catSpeed;

struct CatFishCallbacks {
    std::function<void(int)> onScoreChanged;
    std::function<void(const QString&)> onStateChanged;
    std::function<void(int seconds)> onTimeChanged;
};

// A blue cat at the bottom catches red and blue mushrooms falling from the
// top, 10 points each, for an hour of play.
class CatFishGame : public pyrix::PyrixGame,
                    public pyrix::KeyboardEvents,
                    public RedBlueGameMixin,
                    public simultaneously_view::IsPlayingControl {
public:
    static constexpr int kGameSeconds = 3600;

    // From `services` the sound and the seed of the game's random numbers.
    CatFishGame(ScreenServices services, CatFishCallbacks callbacks);

    std::shared_ptr<CatComponent> cat;
    std::vector<std::shared_ptr<FishComponent>> fishes;
    int score = 0;
    double spawnTimer = 0;
    double elapsedSeconds = 0;
    double nextSpawnInterval = 0;
    bool isMovingLeft = false;
    bool isMovingRight = false;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;

    void start() override;
    void restart() override { reset(); start(); }
    void reset();
    void endGame();
    // The on-screen arrows held down or let go.
    void setLeftMoving(bool moving) { isMovingLeft = moving; }
    void setRightMoving(bool moving) { isMovingRight = moving; }
    void spawnFish();
    // Whether the cat's catching box (0.6 × 0.4 of its box, centred) overlaps
    // the mushroom with a positive area; a catch adds a burst at the mushroom.
    bool checkCollision(const FishComponent& fish);
    // The catching box, in canvas coordinates.
    QRectF catchBox() const;

    std::mt19937& random() { return random_; }

private:
    void removeAllFishes();
    void reportScore();
    void reportTime(int seconds);
    void reportStatus(const QString& status);

    ScreenServices services_;
    CatFishCallbacks callbacks_;
    std::mt19937 random_;
};

} // namespace cat_fish
