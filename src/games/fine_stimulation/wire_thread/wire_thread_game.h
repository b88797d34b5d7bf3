#pragma once

#include "engine/components/mixins/drag_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "engine/timer/timer.h"
#include "games/fine_stimulation/wire_thread/components/end_zone.h"
#include "games/fine_stimulation/wire_thread/components/obstacle.h"
#include "games/fine_stimulation/wire_thread/components/wire.h"
#include "games/kit/screen_services.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace wire_thread {

struct WireThreadCallbacks {
    std::function<void(int level, int failures)> onScoreUpdate;
    // A level completed, or the time limit used up.
    std::function<void(int level, int failures)> onGameOver;
};

// The wire's tip is dragged leftwards from its start near the right edge through
// the gap of every wall into the green strip. A touched wall flashes the wire and
// sends it back; every level narrows the gaps, every second one adds a wall.
class WireThreadGame : public pyrix::PyrixGame, public pyrix::DragCallbacks {
public:
    static constexpr int timeLimitSec = 3600;
    static constexpr double rightInset = 50;
    static constexpr int maxWalls = 6;

    // The sound and the seed of the layouts come from `services`.
    WireThreadGame(ScreenServices services, WireThreadCallbacks callbacks);
    ~WireThreadGame() override;

    std::shared_ptr<Wire> wire;
    // Left to right.
    std::vector<std::shared_ptr<Obstacle>> obstacles;
    std::shared_ptr<EndZone> endZone;
    int level = 1;
    int failures = 0;
    bool isDragging = false;
    int remainingTime = timeLimitSec;
    std::optional<pyrix::Timer> gameTimer;
    bool isGameOver = false;
    bool isStarted = false;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    void onRemove() override;
    bool onDragStart(pyrix::DragStartEvent& event) override;
    bool onDragUpdate(pyrix::DragUpdateEvent& event) override;
    bool onDragEnd(pyrix::DragEndEvent& event) override;

    void showEmptyBoard();
    void start();
    void startNewLevel();

    static int wallCount(int level);
    static double gapOf(int level) { return 100 - 5.0 * level; }

private:
    void replaceWire(const pyrix::Vec2& startPoint);
    void clearLevel();
    void _startGameTimer();
    void _handleTimeUp();
    void _showFirework(const pyrix::Vec2& point);
    void reportScore();
    double uniform();

    ScreenServices services_;
    WireThreadCallbacks callbacks_;
    std::mt19937 random_;
};

} // namespace wire_thread
