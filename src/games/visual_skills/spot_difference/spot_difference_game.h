#pragma once

#include "engine/components/mixins/tap_detector.h"
#include "engine/game/pyrix_game.h"
#include "engine/geometry/vec2.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"
#include "games/visual_skills/spot_difference/shape_generator.h"

#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace pyrix {
class CircleComponent;
class RectangleComponent;
} // namespace pyrix

namespace spot_difference {

class ShapeScene;

struct SpotDifferenceCallbacks {
    std::function<void(int remaining)> onRemainingChanged;
    std::function<void()> onGameComplete;
};

// Two halves of one scatter of fruit pictures over the raster; on the right
// half up to five places show another fruit. A tap on either half finds the
// difference at the matching place of the left half and rings it on both.
class SpotDifferenceGame : public pyrix::PyrixGame, public pyrix::TapDetector, public PlayControl {
public:
    static constexpr double kHitRadius = 30;
    static constexpr double kRingRadius = 25;

    SpotDifferenceGame(ScreenServices services, SpotDifferenceCallbacks callbacks);
    ~SpotDifferenceGame() override;

    std::shared_ptr<ShapeScene> leftScene;
    std::shared_ptr<ShapeScene> rightScene;
    bool isPaused = false;
    bool isPlaying = false;
    int remainingDifferences = 0;
    std::vector<pyrix::Vec2> differencePositions;
    std::vector<pyrix::Vec2> foundPositions;

    // The pictures are decoded before the scenes are added, within this call,
    // so that no start can come in between and find the halves unmade.
    std::optional<QFuture<void>> onLoad() override;
    // The halves, the divider and the rings of the right half follow the canvas:
    // taps are judged at the current half width.
    void onGameResize(const pyrix::Vec2& size) override;
    using pyrix::TapDetector::onTapDown;
    void onTapDown(pyrix::TapDownInfo& info) override;

    void showEmptyScene();
    // A start asked for before the halves exist runs once they do.
    void startGame();
    void generateShapesAndDifferences();
    // Gives the round these halves instead of a random deal.
    void deal(std::vector<ShapeData> left, std::vector<ShapeData> right);
    void checkDifference(const pyrix::Vec2& point);
    void addCircleMark(const pyrix::Vec2& position);
    void gameComplete();
    void pauseGame() { isPaused = true; }
    void resumeGame();

    bool isRunning() const override { return isPlaying; }
    void pause() override { pauseGame(); }
    void resume() override { resumeGame(); }
    void restart() override { startGame(); }

    const std::shared_ptr<pyrix::RectangleComponent>& divider() const { return divider_; }
    // The rings now in the game (mounted or queued), oldest first.
    std::vector<std::shared_ptr<pyrix::CircleComponent>> rings() const;

private:
    struct Ring {
        std::shared_ptr<pyrix::CircleComponent> circle;
        bool rightHalf;
    };
    void removeRings(bool mountedOnly);
    void layOut(const pyrix::Vec2& size);

    ScreenServices services_;
    SpotDifferenceCallbacks callbacks_;
    std::mt19937 random_;
    std::shared_ptr<pyrix::RectangleComponent> divider_;
    std::vector<Ring> rings_;
    double halfWidth_ = 0;
    bool startPending_ = false;
};

} // namespace spot_difference
