/*
 * Runs the wire-threading game: onLoad shows a wire on an empty board, and start, which acts only
 * once, sets up level 1 and a one-second countdown advanced by update. Drags move the wire's tip,
 * turn wall crossings into anchors or failures, and end a level on release inside the strip.
 */
#include "games/fine_stimulation/wire_thread/wire_thread_game.h"

#include "engine/events/drag_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"

#include <algorithm>

namespace wire_thread {
namespace {

constexpr double kFireworkSide = 50;
// Wall 0's gap lies within half this above or below the start point.
constexpr double kFirstGapSpread = 100;

} // namespace

WireThreadGame::WireThreadGame(ScreenServices services, WireThreadCallbacks callbacks)
    : services_(std::move(services)),
      callbacks_(std::move(callbacks)),
      random_(services_.generator())
{
}

WireThreadGame::~WireThreadGame() = default;

double WireThreadGame::uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

// Level 1 gives 2 walls, levels 2 and 3 give 3, level 4 gives 4, and from level 8 on the cap of 6
// holds.
int WireThreadGame::wallCount(int level) { return std::min(level / 2 + 2, maxWalls); }

std::optional<QFuture<void>> WireThreadGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    endZone = std::make_shared<EndZone>();
    add(endZone);
    showEmptyBoard();
    return std::nullopt;
}

void WireThreadGame::update(double dt)
{
    PyrixGame::update(dt);
    if (gameTimer)
        gameTimer->update(dt);
}

void WireThreadGame::onRemove()
{
    if (gameTimer)
        gameTimer->stop();
}

void WireThreadGame::clearLevel()
{
    if (wire)
        remove(wire);
    wire.reset();
    for (const auto& wall : obstacles)
        remove(wall);
    obstacles.clear();
    isDragging = false;
}

void WireThreadGame::replaceWire(const pyrix::Vec2& startPoint)
{
    wire = std::make_shared<Wire>(startPoint, size().x() - 2 * rightInset);
    add(wire);
}

void WireThreadGame::showEmptyBoard()
{
    clearLevel();
    const pyrix::Vec2& canvas = size();
    replaceWire({canvas.x() - rightInset, canvas.y() / 2});
}

void WireThreadGame::start()
{
    if (isStarted)
        return;
    isStarted = true;
    level = 1;
    failures = 0;
    isGameOver = false;
    startNewLevel();
    _startGameTimer();
}

void WireThreadGame::startNewLevel()
{
    clearLevel();
    const double w = size().x();
    const double h = size().y();
    // The start lies rightInset from the right edge, at a random height within the middle 60% of
    // the canvas.
    const pyrix::Vec2 startPoint(w - rightInset, 0.2 * h + uniform() * 0.6 * h);
    replaceWire(startPoint);
    const double v = uniform();
    const int walls = wallCount(level);
    for (int j = 0; j < walls; ++j) {
        // Walls spread evenly over 30% to 70% of the width: width 1000 and two walls give 300 and
        // 700. With at least 2 walls the divisor is never 0.
        const double x = 0.3 * w + j * 0.4 * w / (walls - 1);
        // Only the first gap stays within 50 above or below the start height; the others fall
        // anywhere in the middle 60%.
        const double y = j == 0 ? startPoint.y() + (v - 0.5) * kFirstGapSpread : 0.2 * h + uniform() * 0.6 * h;
        auto wall = std::make_shared<Obstacle>(pyrix::Vec2(x, y), gapOf(level));
        obstacles.push_back(wall);
        add(wall);
    }
    reportScore();
}

void WireThreadGame::reportScore()
{
    if (callbacks_.onScoreUpdate)
        callbacks_.onScoreUpdate(level, failures);
}

void WireThreadGame::_startGameTimer()
{
    remainingTime = timeLimitSec;
    if (gameTimer)
        gameTimer->stop();
    // Replaces any earlier timer; each firing takes a second off, reports, and ends the game once
    // the count drops below 1.
    gameTimer.emplace(
        1.0,
        [this] {
            --remainingTime;
            reportScore();
            if (remainingTime < 1)
                _handleTimeUp();
        },
        true);
}

void WireThreadGame::_handleTimeUp()
{
    if (gameTimer)
        gameTimer->stop();
    isGameOver = true;
    if (callbacks_.onGameOver)
        callbacks_.onGameOver(level, failures);
}

void WireThreadGame::_showFirework(const pyrix::Vec2& point)
{
    services_.soundService().playSuccessSound();
    add(std::make_shared<FireworkEffect>(point, pyrix::Vec2(kFireworkSide, kFireworkSide)));
}

bool WireThreadGame::onDragStart(pyrix::DragStartEvent& event)
{
    // During the flash the wire is about to jump back to its start: a drag
    // begun now would lose its tip half-way.
    if (isGameOver || !wire || wire->isFlashing())
        return true;
    if (wire->containsStartPoint(event.canvasPosition())) {
        isDragging = true;
        wire->startDragging();
    }
    return true;
}

bool WireThreadGame::onDragUpdate(pyrix::DragUpdateEvent& event)
{
    if (isGameOver || !isDragging || !wire)
        return true;
    wire->updatePosition(event.canvasPosition());
    const pyrix::Vec2 tip = wire->currentEnd;
    const double anchorX = wire->lastAnchor().x();
    for (const auto& wall : obstacles) {
        const double x = wall->position().x();
        // Only walls strictly left of the last anchor and not left of the tip count, so the wall
        // holding the anchor is not crossed again.
        if (x < tip.x() || x >= anchorX)
            continue;
        // Any crossing ends the drag: inside the gap the crossing point becomes an anchor with a
        // firework, outside it a failure is counted and the wire flashes.
        isDragging = false;
        if (wall->letsThrough(tip.y())) {
            const pyrix::Vec2 anchor(x, tip.y());
            wire->addSegment(anchor);
            _showFirework(anchor);
        } else {
            ++failures;
            wire->showFailAnimation(services_.soundService());
            reportScore();
        }
        break;
    }
    return true;
}

bool WireThreadGame::onDragEnd(pyrix::DragEndEvent&)
{
    if (isGameOver || !isDragging || !wire)
        return true;
    isDragging = false;
    if (wire->reachedEnd()) {
        _showFirework(wire->currentEnd);
        // The level goes up before onGameOver, so the callback gets the next level's number.
        ++level;
        if (callbacks_.onGameOver)
            callbacks_.onGameOver(level, failures);
    } else {
        // A release short of the strip sends the wire back to its start, dropping every anchor.
        wire->reset();
    }
    return true;
}

} // namespace wire_thread
