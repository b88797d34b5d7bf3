#pragma once

#include "engine/components/core/component.h"
#include "engine/components/mixins/drag_callbacks.h"
#include "engine/components/mixins/has_game_ref.h"
#include "games/fine_stimulation/components/blinking_point.h"
#include "games/fine_stimulation/components/blinking_point_game.h"
#include "games/kit/screen_services.h"

#include <functional>
#include <memory>
#include <optional>

namespace game2 {

class Game2;

// One point of the pair; its tenth disappearance ends the pair.
class TargetPoint : public pyrix::HasGameRef<Game2, fine_stimulation::BlinkingPoint> {
public:
    static constexpr int kLastBlink = 9;

    explicit TargetPoint(const pyrix::Vec2& centre, bool isDemo = false) : HasGameRef(centre, isDemo, kLastBlink) {}

protected:
    void blinkedOut() override;
};

// The rubber band of a drag, from the point it started on to the pointer, in
// game coordinates.
class DragLine : public pyrix::Component {
public:
    static constexpr QRgb kColor = 0xFF2196F3;
    static constexpr double kWidth = 4;

    explicit DragLine(const pyrix::Vec2& start) : start(start), end(start) {}
    void render(QPainter& canvas) override;

    const pyrix::Vec2 start;
    pyrix::Vec2 end;
};

struct Game2Callbacks {
    // After every change of the score, the misses or the time left.
    std::function<void(int score, int misses)> onStatusChanged;
    // Once, at the end of the hour.
    fine_stimulation::BlinkingPointGame::GameOver onGameOver;
};

// "连线": drag a line from one blinking point to the other before the pair has
// gone out ten times. A connection scores, a drag that ends elsewhere and a
// pair that goes out are misses.
class Game2 : public fine_stimulation::BlinkingPointGame, public pyrix::DragCallbacks {
public:
    // How near a point a drag must start and end.
    static constexpr double kReach = 25;
    // The points of a pair lie at least this far apart in x or in y.
    static constexpr double kMinApart = 100;

    // The sound and the seed of the pairs' places come from `services`.
    Game2(ScreenServices services, Game2Callbacks callbacks);

    void onGameResize(const pyrix::Vec2& size) override;
    bool onDragStart(pyrix::DragStartEvent& event) override;
    bool onDragUpdate(pyrix::DragUpdateEvent& event) override;
    bool onDragEnd(pyrix::DragEndEvent& event) override;

    void spawnPoints();
    // A point of the pair went out for the tenth time.
    void onPointDisappear();
    void showDemoPoints();

    std::shared_ptr<TargetPoint> point1;
    std::shared_ptr<TargetPoint> point2;
    std::shared_ptr<DragLine> currentLine;
    // Where the latest update of the drag in progress put the pointer.
    std::optional<pyrix::Vec2> lastDragPosition;

protected:
    void showDemo() override { showDemoPoints(); }
    void dealPoints() override { spawnPoints(); }
    void clearPoints() override;
    void holdPoints(bool held) override;
    void reportStatus() override;

private:
    void dropLine();
    void removePoints();
    void createExplosion(const pyrix::Vec2& at);

    std::function<void(int score, int misses)> onStatusChanged_;
};

} // namespace game2
