#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/fine_stimulation/memory_match/components/memory_card.h"
#include "games/kit/game_timers.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace memory_match {

using CardPtr = std::shared_ptr<MemoryCard>;

struct MemoryMatchCallbacks {
    // Progress; the countdown of the preview while the fruits are shown.
    std::function<void(int score, int totalPairs, int moves, std::optional<int> countdown)> onScoreUpdate;
    // The eighth pair found.
    std::function<void(int score, int moves, qint64 elapsedMs)> onGameOver;
};

// "记忆找相同": sixteen cards in a 4 × 4 grid hide eight fruits, each twice. A
// game shows them all face up for ten seconds, then turns them down; two cards
// turned at a time stay when they match and turn back when they do not. The
// game ends with the eighth pair. Its timers run by the event loop, not by the
// frames, and its time played is read from the services' clock.
class MemoryMatchGame : public pyrix::PyrixGame, public pyrix::TapCallbacks, public PlayControl {
public:
    static constexpr int kPreviewSeconds = 10;
    static constexpr int kColumns = 4;
    static constexpr int kMismatchMs = 1000;
    static constexpr int kMatchMs = 500;
    static constexpr double kFireworkSize = 100;

    // The card size and the gap of the grid belong to the class: each game
    // object works out its own from the gap the one before it left, so the
    // second opening of the screen lays out a smaller grid than the first.
    static double cardSize;
    static double spacing;
    // The deck's pictures before shuffling.
    static const QStringList kPictures;

    // The sound, the clock of the time played and the seed of the deals come from `services`.
    MemoryMatchGame(ScreenServices services, MemoryMatchCallbacks callbacks);
    ~MemoryMatchGame() override;

    std::optional<QFuture<void>> onLoad() override;
    void onGameResize(const pyrix::Vec2& size) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;
    void onRemove() override;

    void showEmptyBoard();
    void startNewGame();
    void pauseGame();
    void resumeGame();

    // In progress as the instructions see it: the fruits shown, or cards being
    // turned once a pair has been found. A game with no pair found yet is not
    // held: only a new start is offered.
    bool isRunning() const override { return isPreview || (canFlip && score > 0); }
    void pause() override { pauseGame(); }
    void resume() override { resumeGame(); }
    void restart() override { startNewGame(); }

    // Cancels the timers and every step still pending; nothing of the game runs afterwards.
    void dispose();
    // The one-second ticks and the delayed judgements.
    GameTimers& timers() { return timers_; }

    int totalPairs() const { return int(cards.size()) / 2; }
    // The grid's top-left corner on the current canvas.
    pyrix::Vec2 gridOrigin() const;

    std::vector<CardPtr> cards;
    CardPtr firstCard;
    bool canFlip = true;
    int score = 0;
    int moves = 0;
    bool isPreview = false;
    int countdown = kPreviewSeconds;
    bool isPaused = false;
    // When the preview of this game ended, in milliseconds on the services' clock.
    std::optional<qint64> startTimeMs;
    qint64 elapsedMs = 0;

private:
    void layOutCards(const std::vector<QString>& deck);
    void placeCards();
    void previewTick();
    void startGameAfterPreview();
    void gameTick();
    void judgePair(const CardPtr& first, const CardPtr& second);
    void showTint(const CardPtr& card, bool match);
    void showFirework(const pyrix::Vec2& at);
    void handleGameOver();
    void reportScore(std::optional<int> withCountdown = std::nullopt);

    ScreenServices services_;
    MemoryMatchCallbacks callbacks_;
    std::mt19937 random_;
    // Declared before the ticks that run on them. A judgement still pending is
    // a step of the round, dropped when the next game starts.
    GameTimers timers_;
    RepeatingTick previewTimer_{timers_, 1000, [this] { previewTick(); }};
    RepeatingTick gameTimer_{timers_, 1000, [this] { gameTick(); }};
};

} // namespace memory_match
