#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/kit/game_timers.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"
#include "games/visual_skills/animal_link/components/board.h"

#include <QImage>
#include <functional>
#include <memory>
#include <random>

namespace animal_link {

struct AnimalLinkCallbacks {
    // Status texts; a notice request (noticeRequest) with its text asks for the end card.
    std::function<void(const QString&)> onStateChange;
    std::function<void(bool)> onPlayingChanged;
};

// Swap-and-match-three on an 8 × 8 board of five fruits: a tap selects a
// tile, a tap on an orthogonal neighbour swaps them; runs of three or more
// clear, the tiles above fall and the board refills, in cascade. A swap that
// makes no run is undone; the game ends when no swap can make one. Nothing
// runs against the clock, so pausing holds nothing.
class AnimalLinkGame : public pyrix::PyrixGame, public pyrix::TapCallbacks, public PlayControl {
public:
    static constexpr QRgb kSkyTop = 0xFF81D4FA;
    static constexpr QRgb kSkyBottom = 0xFFB3E5FC;

    AnimalLinkGame(ScreenServices services, AnimalLinkCallbacks callbacks);

    std::shared_ptr<Board> board;
    TilePtr selectedTile;
    bool isPlaying = false;
    bool isProcessing = false;

    std::optional<QFuture<void>> onLoad() override;
    void render(QPainter& canvas) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;
    void onRemove() override;

    // Plays the board dealt; nothing while tiles are being cleared.
    void start() override;
    // A new board; nothing while tiles are being cleared.
    void reset();
    bool isRunning() const override { return isPlaying; }
    void pause() override {}
    void resume() override {}
    // A new board, played.
    void restart() override;
    // Clears runs pass by pass; `then` (if any) when no run is left.
    void processMatches(std::function<void()> then = {});
    void gameOver();

    // The tile under a canvas point, if any.
    TilePtr tileAt(const pyrix::Vec2& point) const;

    GameTimers& timers() { return timers_; }
    FruitPictures& pictures() { return pictures_; }

private:
    void newBoard();
    void swapSequence(TilePtr first, TilePtr second);
    void clearingPass(std::function<void()> then);
    void setPlaying(bool playing);

    ScreenServices services_;
    AnimalLinkCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
    FruitPictures pictures_;
    QImage sky_;
};

} // namespace animal_link
