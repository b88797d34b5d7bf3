#pragma once

#include "engine/components/mixins/tap_detector.h"
#include "engine/game/pyrix_game.h"
#include "games/kit/game_timers.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"
#include "games/visual_skills/letter_search/letter_component.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace letter_search {

struct LetterSearchCallbacks {
    std::function<void(bool playing)> onPlayingChanged;
    std::function<void(const QString& target)> onTargetChanged;
};

// A square block of capitals over the raster: the target once, letters that
// look like it, and other random letters. A tap on the target deals the next
// level's block a second later; a tap on another letter costs 5 of a budget of
// 3600, and the game ends when the budget is gone. Nothing runs against the
// clock, so pausing holds nothing.
class LetterSearchGame : public pyrix::PyrixGame, public pyrix::TapDetector, public PlayControl {
public:
    struct LevelConfig {
        int letterCount;
        int similarCount;
    };
    static constexpr int kBudget = 3600;
    static constexpr int kWrongTapCost = 5;
    static const std::array<LevelConfig, 5> levelConfigs;
    static LevelConfig getLevelConfig(int level);
    // The letters that look like `target`, most alike first; none for most letters.
    static QStringList lookAlikeRow(const QString& target);
    // The first `count` look-alikes of the target's row, filled up with
    // distinct random capitals other than the target.
    static QStringList generateSimilarLetters(const QString& target, int count, std::mt19937& random);
    // One block of `level` before it is laid out: the target and the shuffled letters.
    struct Deal {
        QString target;
        QStringList letters;
    };
    static Deal deal(int level, std::mt19937& random);

    LetterSearchGame(ScreenServices services, LetterSearchCallbacks callbacks);

    std::vector<std::shared_ptr<LetterComponent>> letters;
    QString targetLetter;
    int level = 1;
    bool isPlaying = false;
    int timeLeft = kBudget;

    std::optional<QFuture<void>> onLoad() override;
    void onTapDown(pyrix::TapDownInfo& info) override;
    void onRemove() override;

    void initializeLetters();
    bool isRunning() const override { return isPlaying; }
    void pause() override {}
    void resume() override {}
    void restart() override { start(); }
    // A new game from level 1, over one that runs too.
    void start() override;
    void startNewRound() { initializeLetters(); }
    void gameOver();

    GameTimers& timers() { return timers_; }

private:
    void removeLetters();

    ScreenServices services_;
    LetterSearchCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
    GameTimers::Id removal_ = 0;
};

} // namespace letter_search
