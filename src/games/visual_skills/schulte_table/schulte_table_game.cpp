/*
 * Runs the Schulte table. start resets to level 1, and startNewRound sets the level's time and
 * lays out a freshly shuffled table. update counts down in whole seconds, and onTapDown accepts
 * only the cell holding currentNumber. Finishing the table goes through levelComplete and a
 * time-out through levelFailed. Both set isLevelEnded, which stops the clock and taps, and one
 * second later they ask for the result card through onResult. The card's button calls
 * startNewRound for the next table.
 */
#include "games/visual_skills/schulte_table/schulte_table_game.h"

#include "engine/events/position_info.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"

#include <algorithm>
#include <numeric>

namespace schulte_table {
namespace {
constexpr int kBursts = 10;
constexpr int kBurstSpacingMs = 100;
constexpr int kResultDelayMs = 1000;

QString seekText(int number) { return QStringLiteral("找出数字：") + QString::number(number); }
} // namespace

// Rows are {table size, seconds}: level 1 is a 3 × 3 table in 30 s and level 11 a 5 × 5 table in
// 20 s.
const std::array<SchulteTableGame::Level, 11> SchulteTableGame::levels = {{
    {3, 30}, {3, 25}, {4, 45}, {4, 40}, {5, 60}, {5, 50}, {5, 40}, {5, 35}, {5, 30}, {5, 25}, {5, 20},
}};

SchulteTableGame::Level SchulteTableGame::levelRow(int level)
{
    // Clamped at both ends: level 0 or below reads row 1, and level 12 or above reads row 11.
    return levels[size_t(std::clamp(level - 1, 0, int(levels.size()) - 1))];
}

SchulteTableGame::SchulteTableGame(ScreenServices services, SchulteTableCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

void SchulteTableGame::reportMessage(const QString& message)
{
    if (callbacks_.onMessageChanged)
        callbacks_.onMessageChanged(message);
}

void SchulteTableGame::reportTime()
{
    if (callbacks_.onTimeChanged)
        callbacks_.onTimeChanged(remainingTime);
}

void SchulteTableGame::reportLevel()
{
    if (callbacks_.onLevelChanged)
        callbacks_.onLevelChanged(level);
}

void SchulteTableGame::reportScore()
{
    if (callbacks_.onScoreChanged)
        callbacks_.onScoreChanged(score);
}

std::optional<QFuture<void>> SchulteTableGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    initializeGrid();
    return std::nullopt;
}

void SchulteTableGame::onRemove()
{
    // Nothing of the game may fire once it has left its view.
    timers_.cancelAll();
}

void SchulteTableGame::removeCells()
{
    for (const auto& cell : cells)
        remove(cell);
    cells.clear();
}

void SchulteTableGame::initializeGrid()
{
    // The old table goes first so a new one never sits over it. cells holds only number cells, so
    // the raster background stays.
    removeCells();
    const int n = levelRow(level).size;
    const double width = size().x();
    const double height = size().y();
    // On 800 × 600 with n = 4, pitch = 0.8 · 600 / 4 = 120. The table is 480 px square with its
    // corner at (160, 60), and each cell is 0.95 · 120 = 114 px, leaving a 6 px gap.
    const double pitch = 0.8 * std::min(width, height) / n;
    const double left = (width - n * pitch) / 2;
    const double top = (height - n * pitch) / 2;

    std::vector<int> numbers(size_t(n) * size_t(n));
    std::iota(numbers.begin(), numbers.end(), 1);
    // Numbers 1 to n² in random order; the cell at row i, column j takes entry n · i + j.
    std::shuffle(numbers.begin(), numbers.end(), random_);

    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            auto cell = std::make_shared<NumberCell>(numbers[size_t(n * i + j)],
                                                     pyrix::Vec2(left + j * pitch, top + i * pitch),
                                                     pyrix::Vec2(0.95 * pitch, 0.95 * pitch));
            cells.push_back(cell);
            add(cell);
        }
    }
}

void SchulteTableGame::start()
{
    // The bursts and the result card of a level that ended belong to it: a
    // restart inside that second must not get them over its new table.
    timers_.newRound();
    isPlaying = true;
    isPaused = false;
    level = 1;
    score = 0;
    currentNumber = 1;
    // Any table showing is removed here; startNewRound then builds the level-1 table.
    removeCells();
    if (callbacks_.onPlayingChanged)
        callbacks_.onPlayingChanged(true);
    reportScore();
    reportLevel();
    startNewRound();
}

void SchulteTableGame::startNewRound()
{
    isLevelEnded = false;
    remainingTime = levelRow(level).time;
    reportTime();
    initializeGrid();
    reportMessage(seekText(currentNumber));
}

void SchulteTableGame::update(double dt)
{
    PyrixGame::update(dt);
    // The clock stands still before start, while paused, and once the table is finished or failed.
    if (!isPlaying || isPaused || isLevelEnded)
        return;
    tickElapsed += dt;
    if (tickElapsed < 1.0)
        return;
    // Whatever lies beyond the whole second is dropped: a long frame counts one second.
    tickElapsed = 0;
    remainingTime -= 1;
    reportTime();
    // With 30 s the count reaches 0 after thirty whole seconds, and 0 fails the level.
    if (remainingTime < 1)
        levelFailed();
}

void SchulteTableGame::onTapDown(pyrix::TapDownInfo& info)
{
    if (!isPlaying || isLevelEnded)
        return;
    const pyrix::Vec2 point = info.eventPosition().widget();
    const auto hit = std::find_if(cells.begin(), cells.end(), [&](const auto& cell) { return cell->containsPoint(point); });
    // A tap on no cell, or on the wrong number, only plays the failure sound; score and progress
    // are unchanged.
    if (hit == cells.end() || (*hit)->number != currentNumber) {
        services_.soundService().playFailedSound();
        return;
    }
    NumberCell& cell = **hit;
    cell.highlight();
    currentNumber += 1;
    // Each correct tap is worth 10, so a full 3 × 3 table adds 90.
    score += 10;
    reportScore();
    const pyrix::Vec2 cellSize(cell.size().x(), cell.size().y());
    add(std::make_shared<FireworkEffect>(pyrix::Vec2(cell.position().x(), cell.position().y()) + cellSize * 0.5, cellSize));
    // The last number equals the cell count, n², so passing it means the whole table is done.
    if (currentNumber > int(cells.size()))
        levelComplete();
    else
        reportMessage(seekText(currentNumber));
    services_.soundService().playSuccessSound();
}

void SchulteTableGame::levelComplete()
{
    isLevelEnded = true;
    // The level is raised at once, so the display and message already show the next level.
    // startNewRound reads it when the card is answered.
    level += 1;
    currentNumber = 1;
    reportLevel();
    reportMessage(QStringLiteral("升级！准备进入第 ") + QString::number(level) + QStringLiteral(" 级"));
    const double width = size().x();
    const double height = size().y();
    for (int k = 0; k < kBursts; ++k) {
        // Ten bursts 100 ms apart, from 0 to 900 ms. Each draws one r for both axes, so it lands
        // on the diagonal between 30% and 70% of the width and height.
        timers_.after(k * kBurstSpacingMs, [this, width, height] {
            const double r = std::uniform_real_distribution<double>(0, 1)(random_);
            add(std::make_shared<FireworkEffect>(pyrix::Vec2(width * (0.3 + 0.4 * r), height * (0.3 + 0.4 * r)),
                                                 pyrix::Vec2(0, 0)));
        });
    }
    services_.soundService().playVictorySound();
    timers_.after(kResultDelayMs, [this] {
        if (callbacks_.onResult)
            callbacks_.onResult(true);
    });
}

void SchulteTableGame::levelFailed()
{
    isLevelEnded = true;
    currentNumber = 1;
    reportMessage(level < 2 ? QStringLiteral("时间到！重新开始第 1 级")
                            : QStringLiteral("时间到！降级到第 ") + QString::number(level - 1) + QStringLiteral(" 级"));
    services_.soundService().playDefeatSound();
    // At level 1 a time-out keeps the level, matching the restart message above.
    if (level > 1) {
        level -= 1;
        reportLevel();
    }
    timers_.after(kResultDelayMs, [this] {
        if (callbacks_.onResult)
            callbacks_.onResult(false);
    });
}

void SchulteTableGame::pauseGame()
{
    // Pausing or resuming has no effect unless a game is playing.
    if (isPlaying)
        isPaused = true;
}

void SchulteTableGame::resumeGame()
{
    if (isPlaying)
        isPaused = false;
}

} // namespace schulte_table
