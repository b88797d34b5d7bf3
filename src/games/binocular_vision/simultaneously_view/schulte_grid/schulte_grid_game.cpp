/*
 * Runs the Schulte table. initializeGrid builds an n × n grid of shuffled numbers, onTapDown
 * checks taps against the next number, and update counts down the level's seconds. Finishing the
 * table calls levelComplete and a time-out calls levelFailed; both set roundOver, which stops taps
 * and the countdown. Both also schedule the result callback a second later, after which the widget
 * calls startNewRound at the changed level. All delayed work goes through timers_, which newRound
 * and cancelAll clear, so a past round's fireworks or result cannot fire late.
 */
#include "games/binocular_vision/simultaneously_view/schulte_grid/schulte_grid_game.h"

#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace schulte_grid {
namespace {
// Ten bursts, one every 100 ms: the last starts at 900 ms, before the result at 1000 ms.
constexpr int kBursts = 10;
constexpr int kBurstSpacingMs = 100;
constexpr int kResultDelayMs = 1000;
} // namespace

const std::array<SchulteGridGame::Level, 11> SchulteGridGame::levels = {{
    {3, 60}, {3, 50}, {4, 100}, {4, 85}, {5, 160}, {5, 130}, {5, 110}, {5, 90}, {5, 75}, {5, 60}, {5, 50},
}};

SchulteGridGame::Level SchulteGridGame::levelRow(int level)
{
    // Values below 1 also take the first row, e.g. level 0 gives index 0 and level 14 gives index
    // 10.
    return levels[std::clamp(level, 1, int(levels.size())) - 1];
}

SchulteGridGame::SchulteGridGame(ScreenServices services, SchulteGridCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

std::optional<QFuture<void>> SchulteGridGame::onLoad()
{
    initializeGrid();
    return std::nullopt;
}

void SchulteGridGame::onRemove()
{
    // Nothing of the game may fire once it has left its view.
    timers_.cancelAll();
}

void SchulteGridGame::reportStatus(const QString& status)
{
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(status);
}

void SchulteGridGame::reportTime()
{
    if (callbacks_.onTimeChanged)
        callbacks_.onTimeChanged(remainingSeconds);
}

void SchulteGridGame::reportLevel()
{
    if (callbacks_.onLevelChanged)
        callbacks_.onLevelChanged(level);
}

void SchulteGridGame::reportNextNumber() { reportStatus(QStringLiteral("找出数字：%1").arg(nextNumber)); }

void SchulteGridGame::start()
{
    // The bursts and the result card of a round that ended belong to it, not to this one.
    timers_.newRound();
    isPlaying = true;
    nextNumber = 1;
    startNewRound();
    reportNextNumber();
}

void SchulteGridGame::reset()
{
    timers_.newRound();
    isPlaying = false;
    level = 1;
    nextNumber = 1;
    remainingSeconds = 0;
    secondAccumulator = 0;
    for (auto& row : cells)
        for (auto& cell : row)
            cell->removeFromParent();
    cells.clear();
    initializeGrid();
    reportLevel();
    reportTime();
    reportStatus(QStringLiteral("准备开始"));
    start();
}

void SchulteGridGame::startNewRound()
{
    roundOver = false;
    // The time comes from the level as it now stands, already raised or lowered by the last
    // round's result.
    remainingSeconds = levelRow(level).time;
    reportTime();
    initializeGrid();
    reportNextNumber();
}

void SchulteGridGame::initializeGrid()
{
    for (auto& row : cells)
        for (auto& cell : row)
            cell->removeFromParent();
    cells.clear();

    const int n = levelRow(level).size;
    gridSize = n;
    const pyrix::Vec2 canvas = size();
    // The table is a centred square of 70% of the canvas's shorter side, and each cell is 90% of
    // the pitch, leaving a gap. For example, an 800 × 600 canvas with n = 4 gives a 420-pixel
    // side, a pitch of 105, and cells of 94.5 starting at x = 190, y = 90.
    const double side = 0.7 * std::min(canvas.x(), canvas.y());
    const double pitch = side / n;
    const double left = (canvas.x() - side) / 2;
    const double top = (canvas.y() - side) / 2;

    std::vector<int> numbers(size_t(n) * n);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), random_);

    cells.resize(n);
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < n; ++k) {
            auto cell = std::make_shared<GridCell>((j + k) % 2 == 0, numbers[size_t(j) * n + k],
                                                   pyrix::Vec2(left + k * pitch, top + j * pitch),
                                                   pyrix::Vec2(0.9 * pitch, 0.9 * pitch));
            add(cell);
            cells[j].push_back(std::move(cell));
        }
    }
}

bool SchulteGridGame::onTapDown(pyrix::TapDownEvent& event)
{
    // Taps between rounds are consumed without any sound.
    if (!isPlaying || roundOver)
        return true;
    const pyrix::Vec2& point = event.canvasPosition();
    for (auto& row : cells) {
        for (auto& cell : row) {
            // Only the cell holding the next number is tested, so a tap anywhere else, even on
            // another cell, falls through to the failure sound.
            if (cell->number != nextNumber)
                continue;
            const std::optional<pyrix::Vec2> local = cell->parentToLocal(point);
            if (!local || !cell->containsLocalPoint(*local))
                continue;
            cell->highlight();
            ++nextNumber;
            services_.soundService().playSuccessSound();
            if (nextNumber > gridSize * gridSize)
                levelComplete();
            else
                reportNextNumber();
            return true;
        }
    }
    services_.soundService().playFailedSound();
    return true;
}

void SchulteGridGame::update(double dt)
{
    PyrixGame::update(dt);
    if (!roundOver && isPlaying) {
        secondAccumulator += dt;
        // The accumulator is set to zero rather than reduced by one, so the fraction past each
        // whole second is dropped.
        if (secondAccumulator >= 1) {
            secondAccumulator = 0;
            --remainingSeconds;
            reportTime();
            // At zero seconds the round fails, and roundOver then stops the counting.
            if (remainingSeconds < 1)
                levelFailed();
        }
    }
    flash(dt);
}

void SchulteGridGame::levelComplete()
{
    roundOver = true;
    ++level;
    nextNumber = 1;
    reportLevel();
    reportStatus(QStringLiteral("升级！准备进入第 %1 级").arg(level));
    for (int i = 0; i < kBursts; ++i) {
        timers_.after(i * kBurstSpacingMs, [this] {
            // Each burst lies on the diagonal between 30% and 70% of the canvas, from one uniform
            // draw, and its seed also comes from random_.
            const double r = std::uniform_real_distribution<double>(0, 1)(random_);
            const pyrix::Vec2 canvas = size();
            add(std::make_shared<FireworkEffect>(canvas * (0.3 + 0.4 * r), pyrix::Vec2(0, 0),
                                                 FireworkOptions{.seed = quint32(random_())}));
        });
    }
    services_.soundService().playVictorySound();
    reportResultLater(true);
}

void SchulteGridGame::levelFailed()
{
    roundOver = true;
    nextNumber = 1;
    // Level 1 is the floor: a time-out there keeps level 1 and reports no level change.
    if (level == 1)
        reportStatus(QStringLiteral("时间到！重新开始第 1 级"));
    else
        reportStatus(QStringLiteral("时间到！降级到第 %1 级").arg(level - 1));
    if (level > 1) {
        --level;
        reportLevel();
    }
    services_.soundService().playDefeatSound();
    reportResultLater(false);
}

void SchulteGridGame::reportResultLater(bool success)
{
    timers_.after(kResultDelayMs, [this, success] {
        if (callbacks_.onResult)
            callbacks_.onResult(success);
    });
}

} // namespace schulte_grid
