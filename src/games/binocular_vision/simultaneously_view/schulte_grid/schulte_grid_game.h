#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/simultaneously_view/components/is_playing_control.h"
#include "games/binocular_vision/simultaneously_view/schulte_grid/components/grid_cell.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/game_timers.h"
#include "games/kit/screen_services.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace schulte_grid {

struct SchulteGridCallbacks {
    std::function<void(int seconds)> onTimeChanged;
    std::function<void(const QString& status)> onStateChanged;
    std::function<void(int level)> onLevelChanged;
    std::function<void(bool success)> onResult;
};

// The numbers 1 to n² shuffled in an n × n table, red and blue in a
// checkerboard so that each eye sees only half of them; the patient taps them
// in order against the level's time. A table finished in time raises the
// level, a time-out lowers it.
class SchulteGridGame : public pyrix::PyrixGame,
                        public pyrix::TapCallbacks,
                        public RedBlueGameMixin,
                        public simultaneously_view::IsPlayingControl {
public:
    struct Level {
        int size;
        int time;
    };
    static const std::array<Level, 11> levels;
    // Levels above the table keep its last row.
    static Level levelRow(int level);

    // From `services` the sound and the seed of the game's random numbers.
    SchulteGridGame(ScreenServices services, SchulteGridCallbacks callbacks);

    std::vector<std::vector<std::shared_ptr<GridCell>>> cells;
    int nextNumber = 1;
    int gridSize = 3;
    int level = 1;
    int remainingSeconds = 0;
    double secondAccumulator = 0;
    bool roundOver = false;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    bool onTapDown(pyrix::TapDownEvent& event) override;
    void onRemove() override;

    // Plays from here on, through the result cards between tables.
    void start() override;
    // Back to level 1 with a new table (reset), and started.
    void restart() override { reset(); start(); }
    void reset();
    void startNewRound();
    void initializeGrid();
    void levelComplete();
    void levelFailed();

    GameTimers& timers() { return timers_; }

private:
    void reportStatus(const QString& status);
    void reportTime();
    void reportLevel();
    void reportNextNumber();
    // The result card comes a second after the round ends.
    void reportResultLater(bool success);

    ScreenServices services_;
    SchulteGridCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
};

} // namespace schulte_grid
