#pragma once

#include "engine/components/mixins/tap_detector.h"
#include "engine/game/pyrix_game.h"
#include "games/kit/game_timers.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"
#include "games/visual_skills/schulte_table/number_cell.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace schulte_table {

struct SchulteTableCallbacks {
    std::function<void(int score)> onScoreChanged;
    std::function<void(const QString& message)> onMessageChanged;
    std::function<void(bool playing)> onPlayingChanged;
    std::function<void(int level)> onLevelChanged;
    // Asks for the result card: true when the table was finished, false on a time-out.
    std::function<void(bool completed)> onResult;
    std::function<void(int seconds)> onTimeChanged;
};

// The numbers 1 to n² shuffled in an n × n table over the raster background;
// the patient taps them in order before the level's time runs out. A table
// finished in time raises the level, a time-out lowers it.
class SchulteTableGame : public pyrix::PyrixGame, public pyrix::TapDetector, public PlayControl {
public:
    struct Level {
        int size;
        int time;
    };
    static const std::array<Level, 11> levels;
    // Levels above the table repeat its last row.
    static Level levelRow(int level);

    SchulteTableGame(ScreenServices services, SchulteTableCallbacks callbacks);

    std::vector<std::shared_ptr<NumberCell>> cells;
    int currentNumber = 1;
    int score = 0;
    int level = 1;
    bool isPlaying = false;
    bool isPaused = false;
    int remainingTime = 0;
    double tickElapsed = 0;
    bool isLevelEnded = false;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    void onTapDown(pyrix::TapDownInfo& info) override;
    void onRemove() override;

    bool isRunning() const override { return isPlaying; }
    void pause() override { pauseGame(); }
    void resume() override { resumeGame(); }
    void restart() override { start(); }
    // A new game from level 1, over one that runs too.
    void start() override;
    void startNewRound();
    void initializeGrid();
    void levelComplete();
    void levelFailed();
    void pauseGame();
    void resumeGame();

    GameTimers& timers() { return timers_; }

private:
    void reportMessage(const QString& message);
    void reportTime();
    void reportLevel();
    void reportScore();
    void removeCells();

    ScreenServices services_;
    SchulteTableCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
};

} // namespace schulte_table
