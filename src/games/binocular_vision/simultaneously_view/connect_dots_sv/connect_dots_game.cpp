/*
 * Runs the copying game. onLoad fixes the two areas, lays 16 dots in each and generates a random
 * reference polyline on the left grid for the current level. The patient copies it on the right
 * grid. With taps, each pair of dots is checked at once against the next reference segment. With
 * drags, segments are collected freely and judged together by confirm. A solved level sets
 * `solved` and sends its state message after a delay through timers_. renderTree keeps the still
 * scene in one image keyed by SceneKey and draws only the rubber band live.
 */
#include "games/binocular_vision/simultaneously_view/connect_dots_sv/connect_dots_game.h"

#include "common/extensions/string_ext.h"
#include "engine/events/drag_events.h"
#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace connect_dots_sv {
namespace {
// Dots per side of a grid; leftDots and rightDots are indexed row * kGrid + column.
constexpr int kGrid = 4;
// Consecutive reference segments must turn between 30° and 150°, so there is no near-straight
// continuation and no near-reversal.
constexpr double kLowestTurn = std::numbers::pi / 6;
constexpr double kHighestTurn = 5 * std::numbers::pi / 6;

// Logs each generated level to standard output.
void printLine(const QString& line) { std::printf("%s\n", qPrintable(line)); }
} // namespace

ConnectDotsGame::ConnectDotsGame(ScreenServices services, ConnectDotsCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

bool ConnectDotsGame::coinFlip() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }

// Level 1 wants one segment, level 3 three, level 5 and above five; levels below 1 still want one.
int ConnectDotsGame::wantedSegments(int level) { return std::clamp(level, 1, kMaxSegments); }

std::optional<QFuture<void>> ConnectDotsGame::onLoad()
{
    // Fixed at load: a later resize does not move the grids.
    const pyrix::Vec2 canvas = size();
    // The areas span 12.5 % to 87.5 % of each axis and meet in the middle. On an 800 × 600 canvas
    // the left area is (100, 75)-(400, 525) and the right is (400, 75)-(700, 525).
    leftArea = QRectF(QPointF(0.125 * canvas.x(), 0.125 * canvas.y()), QPointF(0.5 * canvas.x(), 0.875 * canvas.y()));
    rightArea = QRectF(QPointF(0.5 * canvas.x(), 0.125 * canvas.y()), QPointF(0.875 * canvas.x(), 0.875 * canvas.y()));
    initializeDots();
    generateLevelLines();
    updateProgress();
    return std::nullopt;
}

void ConnectDotsGame::onRemove()
{
    // Nothing of the game may fire once it has left its view.
    timers_.cancelAll();
}

void ConnectDotsGame::initializeDots()
{
    // Columns and rows sit at 1/5 to 4/5 of the area, leaving a margin on each side. For a 300 ×
    // 450 area, a = 60, b = 90 and r = 12.
    const double a = leftArea.width() / 5;
    const double b = leftArea.height() / 5;
    const double r = 0.2 * std::min(a, b);
    // Both areas have the same size, so both grids share a, b and r. Each dot's colour is flipped
    // independently.
    for (auto [area, dots] : {std::pair{leftArea, &leftDots}, std::pair{rightArea, &rightDots}}) {
        for (int row = 1; row <= kGrid; ++row)
            for (int column = 1; column <= kGrid; ++column) {
                auto dot = std::make_shared<Dot>(pyrix::Vec2(area.left() + column * a, area.top() + row * b), r,
                                                 coinFlip());
                dots->push_back(dot);
                add(dot);
            }
    }
}

void ConnectDotsGame::generateLevelLines()
{
    // A new version makes renderTree redraw its kept picture.
    ++sceneVersion_;
    for (const LinePtr& line : referenceLines)
        line->removeFromParent();
    for (const LinePtr& line : playerLines)
        line->removeFromParent();
    referenceLines.clear();
    playerLines.clear();
    // Only the left marks are cleared here; resetCurrentProgress clears those of the right grid.
    for (const DotPtr& dot : leftDots)
        dot->isConnected = false;
    solved = false;

    const int wanted = wantedSegments(level);
    // Dots already on the polyline; a pick is never reused.
    bool used[kGrid][kGrid] = {};
    std::uniform_int_distribution<int> place(0, kGrid - 1);
    printLine(QStringLiteral("第 %1 关连线信息：").arg(level));
    int column = place(random_);
    int row = place(random_);
    used[row][column] = true;
    leftDots[size_t(row * kGrid + column)]->isConnected = true;
    printLine(QStringLiteral("线1: 起点 - (%1, %2)").arg(row + 1).arg(column + 1));
    std::optional<pyrix::Vec2> lastDirection;
    // Each segment gets at most kDrawsPerSegment picks. If none is free and within the turn
    // bounds, the segment is dropped, so referenceLines can end shorter than wanted.
    for (int segment = 0; segment < wanted; ++segment) {
        for (int draw = 0; draw < kDrawsPerSegment; ++draw) {
            const int nextColumn = place(random_);
            const int nextRow = place(random_);
            if (used[nextRow][nextColumn])
                continue;
            // The current dot is marked used, so the pick differs from it and the length is never
            // zero.
            pyrix::Vec2 direction(nextColumn - column, nextRow - row);
            direction = direction / direction.length();
            if (lastDirection) {
                // The clamp keeps acos inside its domain. Going right (1, 0) and then down (0, 1)
                // gives 0 and a 90° turn, which is accepted; going right again gives 1 and 0°,
                // which is rejected.
                const double dot = std::clamp(direction.x() * lastDirection->x() + direction.y() * lastDirection->y(),
                                              -1.0, 1.0);
                const double turn = std::acos(dot);
                // A small tolerance keeps the inclusive bounds inclusive against rounding.
                if (turn < kLowestTurn - 1e-9 || turn > kHighestTurn + 1e-9)
                    continue;
            }
            used[nextRow][nextColumn] = true;
            const DotPtr& from = leftDots[size_t(row * kGrid + column)];
            const DotPtr& to = leftDots[size_t(nextRow * kGrid + nextColumn)];
            to->isConnected = true;
            // The reference joins the left dots' positions; its colour is random.
            auto line = std::make_shared<Line>(from->position(), to->position(), coinFlip());
            add(line);
            referenceLines.push_back(line);
            printLine(QStringLiteral("线%1: 终点 - (%2, %3)").arg(referenceLines.size()).arg(nextRow + 1).arg(nextColumn + 1));
            row = nextRow;
            column = nextColumn;
            lastDirection = direction;
            break;
        }
    }
    printLine(QStringLiteral("------------------------"));
    updateProgress();
}

void ConnectDotsGame::updateProgress()
{
    if (callbacks_.onProgress)
        callbacks_.onProgress(int(playerLines.size()), int(referenceLines.size()));
}

void ConnectDotsGame::sendState(const QString& message)
{
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(message);
}

void ConnectDotsGame::start()
{
    // A solved level's copy waits for its card; a round started instead (the
    // card taken away or not yet come) copies the reference again.
    if (solved) {
        timers_.newRound();
        solved = false;
        resetCurrentProgress();
    }
    isPlaying = true;
    sendState(QStringLiteral("训练开始"));
}

// Back to level 1 with a fresh reference; isPlaying stays false until start, and restart does
// both.
void ConnectDotsGame::reset()
{
    timers_.newRound();
    isPlaying = false;
    level = 1;
    resetCurrentProgress();
    generateLevelLines();
}

void ConnectDotsGame::nextLevel()
{
    timers_.newRound();
    // The level is not capped here; past level 5, wantedSegments keeps the count at five.
    level += 1;
    resetCurrentProgress();
    generateLevelLines();
}

void ConnectDotsGame::clearSelection()
{
    if (selectedDot)
        selectedDot->isHighlighted = false;
    selectedDot.reset();
    // A rubber band left behind would be drawn for good.
    dragLine.reset();
}

// Clears only the player's copy and the right grid's marks; the reference stays.
void ConnectDotsGame::resetCurrentProgress()
{
    ++sceneVersion_;
    for (const LinePtr& line : playerLines)
        line->removeFromParent();
    playerLines.clear();
    connectedCount = 0;
    clearSelection();
    for (const DotPtr& dot : rightDots)
        dot->isConnected = false;
    usedDots.clear();
    updateProgress();
}

DotPtr ConnectDotsGame::dotNear(const pyrix::Vec2& point, const Dot* except) const
{
    for (const DotPtr& dot : rightDots)
        if (dot.get() != except && point.distanceTo(dot->position()) <= 2 * dot->radius)
            return dot;
    return nullptr;
}

LinePtr ConnectDotsGame::shifted(const Line& line) const
{
    const pyrix::Vec2 shift(areaShift(), 0);
    // Always built red; matchesReference compares only end points.
    return std::make_shared<Line>(line.start + shift, line.end + shift, true);
}

void ConnectDotsGame::solve()
{
    // Once solved, the copy waits for the next reference: a second message could skip a level.
    solved = true;
    timers_.after(kMessageDelayMs, [this] {
        // kNextLevel is sent below level 10, and kGameComplete from level 10 on.
        sendState(level < kLastLevel ? simultaneously_view::states::kNextLevel
                                     : simultaneously_view::states::kGameComplete);
    });
}

bool ConnectDotsGame::onTapDown(pyrix::TapDownEvent& event)
{
    const pyrix::Vec2& point = event.canvasPosition();
    // Ignored when not playing, once solved, or outside the right area.
    if (!isPlaying || solved || !rightArea.contains(QPointF(point.x(), point.y())))
        return true;
    const DotPtr dot = dotNear(point);
    if (!dot)
        return true;
    // The first tap selects a dot and starts a zero-length rubber band from it.
    if (!selectedDot) {
        selectedDot = dot;
        dot->isHighlighted = true;
        services_.soundService().playClickSound();
        // Outside the tree: drawn over the kept scene every frame.
        dragLine = std::make_shared<Line>(dot->position(), dot->position(), coinFlip());
        return true;
    }
    if (dot == selectedDot)
        return true;
    auto segment = std::make_shared<Line>(selectedDot->position(), dot->position(), coinFlip());
    // The tapped pair, shifted onto the left grid, must match the next reference segment in order,
    // either way round. Once every reference segment is copied, no tap can match.
    const bool matches = connectedCount < int(referenceLines.size()) &&
                         shifted(*segment)->matchesReference(*referenceLines[size_t(connectedCount)]);
    if (matches) {
        ++sceneVersion_;
        add(segment);
        playerLines.push_back(segment);
        connectedCount += 1;
        services_.soundService().playSuccessSound();
        if (connectedCount == int(referenceLines.size()))
            solve();
    } else {
        services_.soundService().playFailedSound();
        // A wrong tap wipes the whole copy, not only this segment.
        resetCurrentProgress();
    }
    // The end dot is not kept selected, so the next segment starts with another first tap. Taps
    // neither mark right dots connected nor add them to usedDots.
    clearSelection();
    return true;
}

bool ConnectDotsGame::onDragStart(pyrix::DragStartEvent&)
{
    // Only this drag's own points count at its end.
    lastDragPosition.reset();
    return true;
}

bool ConnectDotsGame::onDragUpdate(pyrix::DragUpdateEvent& event)
{
    // Moves the band only while a dot is selected.
    if (!selectedDot || !dragLine)
        return true;
    const pyrix::Vec2& point = event.canvasPosition();
    lastDragPosition = point;
    dragLine->end = point;
    // All other dots are cleared before the hovered one is lit, so at most one besides the
    // selection shows its ring.
    for (const DotPtr& dot : rightDots)
        if (dot != selectedDot)
            dot->isHighlighted = false;
    if (const DotPtr hovered = dotNear(point, selectedDot.get()))
        hovered->isHighlighted = true;
    return true;
}

bool ConnectDotsGame::onDragEnd(pyrix::DragEndEvent&)
{
    // Copied and cleared first, so every return leaves no position behind.
    const std::optional<pyrix::Vec2> last = lastDragPosition;
    lastDragPosition.reset();
    // A drag with no update changes nothing and keeps the selection.
    if (!selectedDot || !last)
        return true;
    const DotPtr target = dotNear(*last, selectedDot.get());
    // A target already on a drawn segment is refused with a toast and the low failure sound.
    if (target && usedDots.count(target.get())) {
        StringExt::toast(QStringLiteral("一个点只能被连一次哦"));
        services_.soundService().playFailedLowSound();
    } else if (target) {
        auto line = std::make_shared<Line>(selectedDot->position(), target->position(), coinFlip());
        ++sceneVersion_;
        add(line);
        playerLines.push_back(line);
        usedDots.insert(selectedDot.get());
        usedDots.insert(target.get());
        selectedDot->isConnected = true;
        target->isConnected = true;
        connectedCount += 1;
        services_.soundService().playMoveSound();
    }
    clearSelection();
    // Also clears the ring of the dot that was selected.
    for (const DotPtr& dot : rightDots)
        dot->isHighlighted = false;
    // Progress is reported whenever a target was hit, refused ones included.
    if (target)
        updateProgress();
    return true;
}

// Shifts every drawn segment onto the left grid and compares them with the reference as a whole; a
// mismatch wipes the copy.
void ConnectDotsGame::confirm()
{
    if (solved)
        return;
    std::vector<LinePtr> copy;
    copy.reserve(playerLines.size());
    for (const LinePtr& line : playerLines)
        copy.push_back(shifted(*line));
    if (checkLinesMatch(copy, referenceLines)) {
        services_.soundService().playVictorySound();
        solve();
    } else {
        services_.soundService().playFailedSound();
        resetCurrentProgress();
    }
}

// Counts must be equal. Segment i matches reference i for the same order, or reference n−1−i for a
// copy drawn from the other end, and each segment may itself be reversed. Two empty lists match.
bool ConnectDotsGame::checkLinesMatch(const std::vector<LinePtr>& player, const std::vector<LinePtr>& reference)
{
    if (player.size() != reference.size())
        return false;
    const size_t n = player.size();
    bool forwards = true;
    bool backwards = true;
    for (size_t i = 0; i < n; ++i) {
        forwards = forwards && player[i]->matchesReference(*reference[i]);
        backwards = backwards && player[i]->matchesReference(*reference[n - 1 - i]);
    }
    return forwards || backwards;
}

ConnectDotsGame::SceneKey ConnectDotsGame::sceneKey() const
{
    SceneKey key;
    int bit = 0;
    for (const auto* dots : {&leftDots, &rightDots})
        for (const DotPtr& dot : *dots) {
            // One bit per dot showing its ring: left grid bits 0-15, right grid 16-31.
            key.dotMarks |= quint64(dot->isConnected || dot->isHighlighted) << bit;
            ++bit;
        }
    // children() and queue() are called through a non-const pointer.
    auto* self = const_cast<ConnectDotsGame*>(this);
    key.children = self->children().size();
    key.settled = self->queue().isEmpty();
    key.version = sceneVersion_;
    // Rounded up, so the picture covers a fractional canvas size.
    key.size = QSize(int(std::ceil(canvasSize().x())), int(std::ceil(canvasSize().y())));
    return key;
}

void ConnectDotsGame::drawOutlines(QPainter& canvas) const
{
    // Pen and brush are saved and restored, leaving the caller's painter as it was.
    const QPen previous = canvas.pen();
    const QBrush brush = canvas.brush();
    canvas.setPen(QPen(Qt::black, 2));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(leftArea);
    canvas.drawRect(rightArea);
    canvas.setPen(previous);
    canvas.setBrush(brush);
}

void ConnectDotsGame::renderTree(QPainter& canvas)
{
    const SceneKey key = sceneKey();
    // Redrawn when the key changes or there is no picture yet; an image of the same size is
    // reused.
    if (!(key == drawnKey_) || scene_.isNull()) {
        scene_ = scene_.size() == key.size ? scene_ : QImage(key.size, QImage::Format_ARGB32_Premultiplied);
        // Filled first: the dots and lines multiply with what lies beneath them, and a reused or
        // new image holds old or undefined pixels.
        scene_.fill(backgroundColor());
        QPainter painter(&scene_);
        painter.setRenderHint(QPainter::Antialiasing);
        PyrixGame::renderTree(painter);
        drawOutlines(painter);
        drawnKey_ = key;
    }
    canvas.drawImage(QPointF(0, 0), scene_);
    // dragLine is outside the tree, so it is never in the kept picture.
    if (dragLine) {
        dragLine->render(canvas);
        // The outlines stay over everything.
        drawOutlines(canvas);
    }
}

} // namespace connect_dots_sv
