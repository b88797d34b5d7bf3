/*
 * Plays the connecting game on top of the shared round. A drag that starts near one point of the
 * pair and ends near the other scores and deals a new pair. A drag ending elsewhere is a miss, and
 * so is either point blinking out, which also deals a new pair. The drag draws a DragLine from its
 * start point, and the line's end is taken from the last update. The demo pair sits at the thirds
 * until the first start.
 */
#include "games/fine_stimulation/game2/game2.h"

#include "engine/events/drag_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace game2 {

// With a blink every half second and kLastBlink 9, the tenth going-dark comes 9.5 s after the
// point loads.
void TargetPoint::blinkedOut() { game().onPointDisappear(); }

void DragLine::render(QPainter& canvas)
{
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(QPen(QColor::fromRgba(kColor), kWidth, Qt::SolidLine, Qt::RoundCap));
    canvas.drawLine(start.toOffset(), end.toOffset());
    canvas.restore();
}

Game2::Game2(ScreenServices services, Game2Callbacks callbacks)
    : BlinkingPointGame(std::move(services), std::move(callbacks.onGameOver)),
      onStatusChanged_(std::move(callbacks.onStatusChanged))
{
}

void Game2::showDemoPoints()
{
    const double w = size().x();
    const double h = size().y();
    point1 = std::make_shared<TargetPoint>(pyrix::Vec2(w / 3, h / 2), true);
    point2 = std::make_shared<TargetPoint>(pyrix::Vec2(2 * w / 3, h / 2), true);
    add(point1);
    add(point2);
}

void Game2::onGameResize(const pyrix::Vec2& canvas)
{
    PyrixGame::onGameResize(canvas);
    // The demo pair keeps its place in thirds of whatever the window becomes.
    if (point1 && point1->isDemo && point2 && point2->isDemo) {
        point1->setPosition(pyrix::Vec2(canvas.x() / 3, canvas.y() / 2));
        point2->setPosition(pyrix::Vec2(2 * canvas.x() / 3, canvas.y() / 2));
    }
}

void Game2::spawnPoints()
{
    const pyrix::Vec2 p1 = randomPlace();
    pyrix::Vec2 p2 = randomPlace();
    // p2 is drawn again while it lies within 100 px of p1 on both axes. Example: p1 (200, 200) and
    // p2 (250, 290) differ by 50 and 90, so p2 is redrawn; p2 (250, 320) differs by 120 in y and
    // is kept.
    while (std::abs(p1.x() - p2.x()) < kMinApart && std::abs(p1.y() - p2.y()) < kMinApart)
        p2 = randomPlace();
    point1 = std::make_shared<TargetPoint>(p1);
    point2 = std::make_shared<TargetPoint>(p2);
    add(point1);
    add(point2);
}

void Game2::removePoints()
{
    // Also points still waiting to join the tree: their queued additions are cancelled.
    for (const auto& point : {point1, point2})
        if (point && point->parent())
            point->removeFromParent();
}

void Game2::clearPoints()
{
    removePoints();
    // A drag still held leaves nothing behind and counts nothing.
    dropLine();
}

void Game2::holdPoints(bool held)
{
    for (const auto& point : {point1, point2}) {
        if (!point)
            continue;
        if (held)
            point->pause();
        else
            point->resume();
    }
}

void Game2::dropLine()
{
    if (currentLine)
        currentLine->removeFromParent();
    currentLine.reset();
    // Clearing lastDragPosition as well means the next drag counts as a press without a move until
    // its first update.
    lastDragPosition.reset();
}

void Game2::onPointDisappear()
{
    dropLine();
    misses += 1;
    // Both points go, so the partner's own tenth disappearance never comes.
    removePoints();
    spawnPoints();
    reportStatus();
}

bool Game2::onDragStart(pyrix::DragStartEvent& event)
{
    if (!isPlaying || isPaused || isGameOver || !point1 || !point2)
        return false;
    const pyrix::Vec2 q = event.canvasPosition();
    std::shared_ptr<TargetPoint> from;
    // point1 is tried first, so a press within reach of both starts from point1.
    if (q.distanceTo(point1->position()) <= kReach)
        from = point1;
    else if (q.distanceTo(point2->position()) <= kReach)
        from = point2;
    if (!from)
        return false;
    // A line left by a drag whose end never came gives way to the new one.
    dropLine();
    currentLine = std::make_shared<DragLine>(from->position());
    add(currentLine);
    return true;
}

bool Game2::onDragUpdate(pyrix::DragUpdateEvent& event)
{
    if (!isPlaying || isPaused || isGameOver || !currentLine)
        return false;
    // The value kept here is what onDragEnd takes as the end of the line; the end event itself is
    // not read for a position.
    lastDragPosition = event.canvasStartPosition();
    currentLine->end = *lastDragPosition;
    return true;
}

bool Game2::onDragEnd(pyrix::DragEndEvent& event)
{
    if (!isPlaying || isPaused || isGameOver)
        return false;
    DragCallbacks::onDragEnd(event);
    // A drag that did not start near a point has no line, and it is neither a hit nor a miss.
    if (!currentLine)
        return false;
    // A press and release without a move is no connection and no miss.
    if (!lastDragPosition) {
        dropLine();
        return true;
    }
    const pyrix::Vec2 s = currentLine->start;
    const pyrix::Vec2 e = *lastDragPosition;
    const pyrix::Vec2 c1 = point1->position();
    const pyrix::Vec2 c2 = point2->position();
    // Either direction counts; a drag that starts and ends by the same point is a miss.
    const bool connected = (s.distanceTo(c1) <= kReach && e.distanceTo(c2) <= kReach) ||
                           (s.distanceTo(c2) <= kReach && e.distanceTo(c1) <= kReach);
    if (connected) {
        // c1 and c2 are copies, so the fireworks still land on the old pair after removePoints.
        createExplosion(c1);
        createExplosion(c2);
        score += 1;
        services_.soundService().playSuccessSound();
        dropLine();
        removePoints();
        spawnPoints();
    } else {
        misses += 1;
        services_.soundService().playFailedSound();
        dropLine();
    }
    reportStatus();
    return true;
}

void Game2::createExplosion(const pyrix::Vec2& at) { add(std::make_shared<FireworkEffect>(at, pyrix::Vec2(0, 0))); }

void Game2::reportStatus()
{
    if (onStatusChanged_)
        onStatusChanged_(score, misses);
}

} // namespace game2
