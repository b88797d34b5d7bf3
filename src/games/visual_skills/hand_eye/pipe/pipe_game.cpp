/*
 * Runs the pipe game: onLoad adds the raster layer, the pipe and the ball and lays out a path for
 * the current level; start lets play begin; each drag update goes through dragBy, which limits the
 * speed and moves each axis only where the pipe allows; checkCompletion ends the level once the
 * ball reaches the exit's x. Status texts and the completion card's request leave through
 * onStateChange. reset lays a new path and is shared by restart and nextLevel.
 */
#include "games/visual_skills/hand_eye/pipe/pipe_game.h"

#include "engine/events/drag_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/game_dialogs.h"
#include "games/raster/raster_component.h"
#include "games/visual_skills/hand_eye/pipe/components/pipe_generator.h"

#include <algorithm>
#include <array>

namespace hand_eye::pipe {
namespace {
// The ball starts 30 px inside the pipe's open left end.
constexpr double kStartInset = 30;
const QString kPlainStatus = QStringLiteral("拖动红色小球到蓝色管道右侧出口");
} // namespace

const PipeGame::Level& PipeGame::levelRow(int level)
{
    static const std::array<Level, maxLevel> levels{{
        {60, kPlainStatus, QStringLiteral("简单 (宽管道)")},
        {55, kPlainStatus, QStringLiteral("中等 (中等管道)")},
        {50, kPlainStatus, QStringLiteral("困难 (窄管道)")},
        {50, QStringLiteral("挑战模式，小球碰到管道边缘会被传送到初始位置"), QString()},
    }};
    return levels[size_t(std::clamp(level, 1, maxLevel) - 1)];
}

QString PipeGame::completionTitle(int level)
{
    if (level >= maxLevel)
        return QStringLiteral("恭喜完成！\n你已完成最高难度！");
    return QStringLiteral("恭喜完成！\n难度：") + levelRow(level).name + QStringLiteral("\n继续下一关？");
}

PipeGame::PipeGame(ScreenServices services, PipeCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
    if (!services_.clock)
        services_.clock = pyrix::steadyClock();
}

double PipeGame::nowSeconds() const
{
    // Dividing by 1e6 turns the clock's microseconds into seconds.
    return double(services_.clock()) / 1e6;
}

void PipeGame::report(const QString& text)
{
    if (callbacks_.onStateChange)
        callbacks_.onStateChange(text);
}

void PipeGame::layOutPath()
{
    PipeGenerator generator(level, size().y(), size().x(), random_);
    pipe->setSegments(generator.generatePipeSegments());
    // The generator always gives at least one segment, since every walk begins with two points.
    startPosition = pipe->segments().front().start + pyrix::Vec2(kStartInset, 0);
    endPosition = pipe->segments().back().end;
}

std::optional<QFuture<void>> PipeGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    // At most four game widths per second: 3200 px/s at width 800.
    maxDragSpeed = 4 * size().x();
    pipe = std::make_shared<Pipe>(levelRow(level).pipeWidth);
    layOutPath();
    add(pipe);
    ball = std::make_shared<Ball>(startPosition);
    add(ball);
    return std::nullopt;
}

void PipeGame::start()
{
    isPlaying = true;
    report(levelRow(level).status);
}

void PipeGame::restart()
{
    // Before onLoad there is no pipe or ball to reset.
    if (!pipe)
        return;
    reset();
    start();
}

void PipeGame::reset()
{
    pipe->setStrokeWidth(levelRow(level).pipeWidth);
    layOutPath();
    ball->setPosition(startPosition);
    isCompleted = false;
    isPlaying = true;
    // Only the last level has its own status, so a move to it by nextLevel must report it here;
    // the other levels share the plain one.
    if (level == maxLevel)
        report(levelRow(level).status);
}

void PipeGame::nextLevel()
{
    if (level >= maxLevel)
        return;
    level += 1;
    reset();
}

bool PipeGame::onDragStart(pyrix::DragStartEvent& event)
{
    if (!isPlaying || isCompleted || !ball)
        return true;
    // A press away from the ball grabs nothing, and later updates are then ignored; the time is
    // noted so the first update measures from the press.
    if (ball->containsPoint(event.canvasPosition())) {
        ball->isDragging = true;
        lastDragTime = nowSeconds();
    }
    return true;
}

bool PipeGame::onDragUpdate(pyrix::DragUpdateEvent& event)
{
    dragBy(event.localDelta());
    return true;
}

void PipeGame::dragBy(const pyrix::Vec2& movement)
{
    if (!ball)
        return;
    if (!isPlaying || isCompleted) {
        ball->isDragging = false;
        return;
    }
    if (!ball->isDragging)
        return;
    const double now = nowSeconds();
    const double dt = now - lastDragTime;
    lastDragTime = now;
    // The step allowed is speed × elapsed time, clamped at 0 if the clock ran back: 3200 px/s over
    // 16 ms allows 51.2 px, so an 80 px jump shrinks to 51.2 px in the same direction.
    const double allowed = std::max(0.0, maxDragSpeed * dt);
    pyrix::Vec2 delta = movement;
    if (delta.length() > allowed)
        delta = allowed > 0 ? delta.normalized() * allowed : pyrix::Vec2(0, 0);

    const bool lastLevel = level == maxLevel;
    pyrix::Vec2 at(ball->position().x(), ball->position().y());
    bool good = true;
    // Each axis is tried on its own, so a diagonal move blocked in y still slides in x along the
    // wall.
    if (pipe->isPointInPipe(at + pyrix::Vec2(delta.x(), 0)))
        at = at + pyrix::Vec2(delta.x(), 0);
    else if (lastLevel)
        good = false;
    if (pipe->isPointInPipe(at + pyrix::Vec2(0, delta.y())))
        at = at + pyrix::Vec2(0, delta.y());
    else if (lastLevel)
        good = false;

    if (!good) {
        ball->setPosition(startPosition);
        ball->isDragging = false;
        services_.soundService().playFailedSound();
        return;
    }
    ball->setPosition(at);
    checkCompletion();
}

bool PipeGame::onDragEnd(pyrix::DragEndEvent&)
{
    if (ball && ball->isDragging)
        ball->isDragging = false;
    return true;
}

void PipeGame::checkCompletion()
{
    // Reached when the centre's x meets the last point's x; isCompleted keeps this to once a
    // level.
    if (isCompleted || ball->position().x() < endPosition.x())
        return;
    isCompleted = true;
    ball->isDragging = false;
    services_.soundService().playVictorySound();
    // The title is wrapped as a notice request, so the screen shows the card instead of a status
    // line.
    report(noticeRequest(completionTitle(level)));
}

} // namespace hand_eye::pipe
