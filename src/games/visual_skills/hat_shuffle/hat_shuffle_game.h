#pragma once

#include "engine/components/mixins/tap_detector.h"
#include "engine/game/pyrix_game.h"
#include "games/kit/game_timers.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"

#include <QString>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace hat_shuffle {

class HatComponent;

struct HatShuffleCallbacks {
    std::function<void(int score)> onScoreChanged;
    std::function<void(const QString& message)> onMessageChanged;
    // Only ever told false: the game has ended.
    std::function<void(bool playing)> onGameStateChanged;
    std::function<void(int level)> onLevelChanged;
};

// A red ball under one hat of a row; the hats swap along half circles and the
// patient taps the hat that now hides the ball. Each right answer brings a
// level with more swaps, every fifth one a hat more; the first wrong answer
// ends the game. The instructions open only while no hat moves (before a
// game, or while the patient chooses), so pausing holds nothing.
class HatShuffleGame : public pyrix::PyrixGame, public pyrix::TapDetector, public PlayControl {
public:
    static constexpr int kMemoriseMs = 4000;
    static constexpr int kSwapMs = 500;
    static constexpr int kRevealMs = 800;
    static constexpr int kEndMs = 1000;
    static constexpr int kNextLevelMs = 3000;
    static constexpr int kLowerAllMs = 1000;
    static constexpr int kMaxHats = 6;

    HatShuffleGame(ScreenServices services, HatShuffleCallbacks callbacks);
    ~HatShuffleGame() override;

    std::vector<std::shared_ptr<HatComponent>> hats;
    int ballPosition = 0;
    int score = 0;
    int level = 1;
    bool isPlaying = false;
    bool isShuffling = false;
    bool canSelect = false;
    int hatCount = 3;

    // The swaps of a level and how many of them at most take the ball's hat.
    static int swapsOf(int level);

    std::optional<QFuture<void>> onLoad() override;
    void onGameResize(const pyrix::Vec2& size) override;
    // The hats get their update a second time: every hat animation runs at
    // twice its nominal rate (a swap in 0.25 s, a lift in 0.1 s).
    void update(double dt) override;
    void onRemove() override;
    using pyrix::TapDetector::onTapDown;
    void onTapDown(pyrix::TapDownInfo& info) override;

    bool isRunning() const override { return isPlaying; }
    void pause() override {}
    void resume() override {}
    // A new game, even over one that runs.
    void restart() override;
    // A new game unless one runs; drops every step still pending from the game before.
    void start() override;
    void initializeHats();
    void repositionHats();
    void startNewRound();
    void startShuffling();
    void performShuffleSequence(int remaining, int ballSwapsLeft);
    void swapHats(int first, int second, std::function<void()> done);
    void shufflingComplete();
    void gameOver();

    GameTimers& timers() { return timers_; }
    // The swaps of the running shuffle, in order, as (first, second) indices.
    const std::vector<std::pair<int, int>>& swapLog() const { return swapLog_; }

private:
    void message(const QString& text);
    void answer(int tapped);

    ScreenServices services_;
    HatShuffleCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
    std::vector<std::pair<int, int>> swapLog_;
};

} // namespace hat_shuffle
