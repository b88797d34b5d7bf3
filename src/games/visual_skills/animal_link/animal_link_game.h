#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/kit/game_timers.h"
#include "games/visual_skills/animal_link/components/board.h"

#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <random>

class GameSoundInterface;

namespace animal_link {

struct AnimalLinkCallbacks {
    // Status texts; "showDialog:<text>" asks for the end card.
    std::function<void(const QString&)> onStateChange;
    std::function<void(bool)> onPlayingChanged;
    // The program's sound service when null.
    GameSoundInterface* sound = nullptr;
    // Unset: a fresh seed. Tests set one.
    std::optional<quint32> seed;
};

// Swap-and-match-three on an 8 × 8 board of five fruits: a tap selects a
// tile, a tap on an orthogonal neighbour swaps them; runs of three or more
// clear, the tiles above fall and the board refills, in cascade. A swap that
// makes no run is undone; the game ends when no swap can make one.
class AnimalLinkGame : public pyrix::PyrixGame, public pyrix::TapCallbacks {
public:
    static constexpr QRgb kSkyTop = 0xFF81D4FA;
    static constexpr QRgb kSkyBottom = 0xFFB3E5FC;

    explicit AnimalLinkGame(AnimalLinkCallbacks callbacks);

    std::shared_ptr<Board> board;
    TilePtr selectedTile;
    bool isPlaying = false;
    bool isProcessing = false;

    std::optional<QFuture<void>> onLoad() override;
    void render(QPainter& canvas) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;
    void onRemove() override;

    void start();
    void reset();
    // Clears runs pass by pass; `then` (if any) when no run is left.
    void processMatches(std::function<void()> then = {});
    void gameOver();

    // The tile under a canvas point, if any.
    TilePtr tileAt(const pyrix::Vec2& point) const;

    GameTimers& timers() { return timers_; }
    FruitPictures& pictures() { return pictures_; }

private:
    GameSoundInterface& sound() const;
    void newBoard();
    void swapSequence(TilePtr first, TilePtr second);
    void clearingPass(std::function<void()> then);
    void setPlaying(bool playing);

    AnimalLinkCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
    FruitPictures pictures_;
    QImage sky_;
};

} // namespace animal_link
