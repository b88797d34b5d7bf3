#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/stereoscopic_view/marble_link/components/board.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class GameSoundInterface;

namespace marble_link {

struct MarbleLinkCallbacks {
    std::function<void(int score)> onScoreChange = {};
    // Status texts; "showDialog:..." asks for the result card.
    std::function<void(const QString& text)> onStateChange = {};
    std::function<void(bool playing)> onPlayingChange = {};
    // The program's sound service when null.
    GameSoundInterface* sound = nullptr;
    // The seed of the marbles' places and depths; a fresh one when unset.
    std::optional<quint32> seed = std::nullopt;
};

// "连棋": move a marble through empty cells to an empty cell; five or more of
// one depth in a row or a column through it clear and score, any other move
// brings three new marbles, whose own lines clear without score. A full board
// ends the game.
//
// A move runs as a sequence that the game's own update drives, so nothing of
// it outlives the game and time comes only from the frames.
class MarbleLinkGame : public pyrix::PyrixGame, public pyrix::TapCallbacks {
public:
    static constexpr double kRemovalWait = 0.25; // s from a removal's request to the removal
    static constexpr int kNewMarbles = 3;
    static inline const QString kPicture = QStringLiteral("assets/res/icon_ball_fill.png");

    explicit MarbleLinkGame(MarbleLinkCallbacks callbacks);

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void start();
    void reset();

    Board& board() const { return *board_; }
    const MarblePtr& selectedMarble() const { return selectedMarble_; }
    const std::shared_ptr<const stereoscopic_view::DepthPictures>& pictures() const { return pictures_; }

    bool isPlaying = false;
    int score = 0;
    bool isProcessing = false;
    SVBean bean;

private:
    enum class Step { idle, moveQueued, gliding, removing };
    // What follows a removal.
    enum class Then { endOfMove, sweep };

    GameSoundInterface& sound() const;
    void newBoard();
    void askRemoval(std::vector<Cell> cells, Then then);
    // The sweep over the whole board after new marbles: the first line found is
    // removed and the sweep starts again once it is gone.
    void checkAll();
    void endOfMove();
    void finishSequence();
    void gameOver();
    void select(const MarblePtr& marble);

    MarbleLinkCallbacks callbacks_;
    // Shared with the boards, which draw their marbles from it.
    std::shared_ptr<std::mt19937> random_;
    std::shared_ptr<Board> board_;
    std::shared_ptr<const stereoscopic_view::DepthPictures> pictures_;
    MarblePtr selectedMarble_;

    // The running move, bound to the board it began on.
    Step step_ = Step::idle;
    std::shared_ptr<Board> sequenceBoard_;
    MarblePtr moving_;
    Cell target_{0, 0};
    std::vector<Cell> removal_;
    Then then_ = Then::endOfMove;
    double waited_ = 0;
};

} // namespace marble_link
