#pragma once

#include "engine/components/mixins/drag_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "engine/geometry/vec2.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"
#include "games/visual_skills/hand_eye/pipe/components/ball.h"
#include "games/visual_skills/hand_eye/pipe/components/pipe.h"

#include <QString>
#include <functional>
#include <memory>
#include <random>

namespace hand_eye::pipe {

struct PipeCallbacks {
    // Status texts; a notice request (noticeRequest) with the title asks for
    // the completion card.
    std::function<void(const QString& text)> onStateChange;
};

// A red ball dragged along a winding blue pipe from its left end to its right
// end. Four levels narrow the pipe and add bends; at the last one touching the
// wall sends the ball back to the start. The drag speed is measured on the
// services' clock. Nothing runs against the clock, so pausing holds nothing.
class PipeGame : public pyrix::PyrixGame, public pyrix::DragCallbacks, public PlayControl {
public:
    static constexpr int maxLevel = 4;
    struct Level {
        double pipeWidth;
        QString status;
        // In the completion card; empty at the last level.
        QString name;
    };
    static const Level& levelRow(int level);
    // The completion card's title at `level`.
    static QString completionTitle(int level);

    PipeGame(ScreenServices services, PipeCallbacks callbacks);

    double maxDragSpeed = 500;
    double lastDragTime = 0;
    std::shared_ptr<Ball> ball;
    std::shared_ptr<Pipe> pipe;
    pyrix::Vec2 startPosition;
    pyrix::Vec2 endPosition;
    bool isPlaying = false;
    bool isCompleted = false;
    int level = 1;

    QColor backgroundColor() const override { return QColor::fromRgba(0xFF69F0AE); }
    std::optional<QFuture<void>> onLoad() override;
    bool onDragStart(pyrix::DragStartEvent& event) override;
    bool onDragUpdate(pyrix::DragUpdateEvent& event) override;
    bool onDragEnd(pyrix::DragEndEvent& event) override;

    bool isRunning() const override { return isPlaying && !isCompleted; }
    void pause() override {}
    void resume() override {}
    // The level again on a new path, the ball at its start; nothing before the game has loaded.
    void restart() override;
    // Lets the ball be dragged on the path laid out.
    void start() override;
    void reset();
    void nextLevel();
    void checkCompletion();
    // One drag step by `delta` at the clock's time; what onDragUpdate does.
    void dragBy(const pyrix::Vec2& delta);

private:
    double nowSeconds() const;
    void report(const QString& text);
    void layOutPath();

    ScreenServices services_;
    PipeCallbacks callbacks_;
    std::mt19937 random_;
};

} // namespace hand_eye::pipe
