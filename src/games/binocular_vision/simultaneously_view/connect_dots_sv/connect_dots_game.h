#pragma once

#include "engine/components/mixins/drag_callbacks.h"
#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/simultaneously_view/components/is_playing_control.h"
#include "games/binocular_vision/simultaneously_view/connect_dots_sv/components/dot.h"
#include "games/binocular_vision/simultaneously_view/connect_dots_sv/components/line.h"
#include "games/kit/game_timers.h"
#include "games/kit/screen_services.h"

#include <QImage>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace connect_dots_sv {

struct ConnectDotsCallbacks {
    std::function<void(int drawn, int wanted)> onProgress;
    std::function<void(const QString& message)> onStateChanged;
};

using LinePtr = std::shared_ptr<Line>;
using DotPtr = std::shared_ptr<Dot>;

// Two 4 × 4 grids of red and blue dots: a polyline drawn through the left one
// is copied in the right one, by tapping or dragging from dot to dot, in the
// same order from either end. Ten levels of one to five segments.
class ConnectDotsGame : public pyrix::PyrixGame,
                        public pyrix::TapCallbacks,
                        public pyrix::DragCallbacks,
                        public simultaneously_view::IsPlayingControl {
public:
    static constexpr int kLastLevel = 10;
    static constexpr int kMaxSegments = 5;
    static constexpr int kDrawsPerSegment = 10;
    static constexpr int kMessageDelayMs = 500;

    // From `services` the sound and the seed of the game's random numbers.
    ConnectDotsGame(ScreenServices services, ConnectDotsCallbacks callbacks);

    QRectF leftArea;
    QRectF rightArea;
    std::vector<DotPtr> leftDots;
    std::vector<DotPtr> rightDots;
    std::vector<LinePtr> referenceLines;
    std::vector<LinePtr> playerLines;
    int level = 1;
    DotPtr selectedDot;
    int connectedCount = 0;
    LinePtr dragLine;
    std::optional<pyrix::Vec2> lastDragPosition;
    std::set<const Dot*> usedDots;
    // The level is solved and its message is due: the copy is final until the next reference.
    bool solved = false;

    std::optional<QFuture<void>> onLoad() override;
    void renderTree(QPainter& canvas) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    bool onTapDown(pyrix::TapDownEvent& event) override;
    bool onDragStart(pyrix::DragStartEvent& event) override;
    bool onDragUpdate(pyrix::DragUpdateEvent& event) override;
    bool onDragEnd(pyrix::DragEndEvent& event) override;
    void onRemove() override;
    GameTimers& timers() { return timers_; }

    void start() override;
    void restart() override { reset(); start(); }
    void reset();
    void nextLevel();
    void clearLines() { resetCurrentProgress(); }
    void confirm();
    void initializeDots();
    void generateLevelLines();
    void resetCurrentProgress();
    static bool checkLinesMatch(const std::vector<LinePtr>& player, const std::vector<LinePtr>& reference);

    // The segments the level asks for.
    static int wantedSegments(int level);
    // Left minus right edge: moves a line of the right grid onto the left one.
    double areaShift() const { return leftArea.left() - rightArea.left(); }

private:
    bool coinFlip();
    void updateProgress();
    void sendState(const QString& message);
    void clearSelection();
    void solve();
    // The first right dot within 2 r of the point, in grid order, other than `except`.
    DotPtr dotNear(const pyrix::Vec2& point, const Dot* except = nullptr) const;
    LinePtr shifted(const Line& line) const;

    // The still scene (dots, lines, outlines) is kept in one picture and
    // redrawn only when it changes: multiplied antialiased lines cost
    // milliseconds a frame. The rubber band is drawn over it every frame.
    struct SceneKey {
        quint64 dotMarks = 0;
        int children = -1;
        int version = -1;
        // Lines added or removed but not yet in the tree: a picture drawn now
        // still shows the old ones, so it is drawn again once they have landed.
        bool settled = false;
        QSize size;
        bool operator==(const SceneKey&) const = default;
    };
    SceneKey sceneKey() const;
    void drawOutlines(QPainter& canvas) const;
    QImage scene_;
    SceneKey drawnKey_;
    int sceneVersion_ = 0;

    ScreenServices services_;
    ConnectDotsCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
};

} // namespace connect_dots_sv
