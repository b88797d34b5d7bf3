#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/stereoscopic_view/link_game/components/board.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class GameSoundInterface;

namespace link_game {

struct LinkGameCallbacks {
    std::function<void(bool playing)> onPlayingChange = {};
    // Status texts; "showDialog:..." asks for the end dialog.
    std::function<void(const QString& text)> onStateChange = {};
    // The program's sound service when null.
    GameSoundInterface* sound = nullptr;
    // The seed of the balls' depths; a fresh one when unset.
    std::optional<quint32> seed = std::nullopt;
};

// "连连看": swap two neighbouring balls so that three or more of one depth
// line up; runs clear, the balls above fall, the holes refill and new runs
// clear in cascade. The game ends when no swap can make a run.
//
// A swap and its cascade run as a sequence that the game's own update drives,
// so nothing of it outlives the game and time comes only from the frames.
class LinkGame : public pyrix::PyrixGame, public pyrix::TapCallbacks {
public:
    static constexpr double kClearWait = 0.5; // s before each pass removes its balls
    static inline const QString kPicture = QStringLiteral("assets/res/icon_ball_fill.png");
    static inline const QString kEndRequest = QStringLiteral("showDialog:训练结束\n无法形成新的消除");

    explicit LinkGame(LinkGameCallbacks callbacks);

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void start();
    void reset();

    Board& board() const { return *board_; }
    const BallPtr& selectedBall() const { return selectedBall_; }
    // The three pairs every ball is drawn with.
    const std::shared_ptr<const stereoscopic_view::DepthPictures>& pictures() const { return pictures_; }

    bool isPlaying = false;
    bool isProcessing = false;
    SVBean bean;

private:
    enum class Step { idle, swapQueued, swapping, swappingBack, clearing, dropping };

    GameSoundInterface& sound() const;
    void newBoard();
    // The next pass of the cascade, or its end: the move test and, without a move, the end.
    void nextPass();
    void finishSequence();
    void gameOver();

    LinkGameCallbacks callbacks_;
    // Shared with the boards, which draw their balls' depths from it.
    std::shared_ptr<std::mt19937> random_;
    std::shared_ptr<Board> board_;
    std::shared_ptr<const stereoscopic_view::DepthPictures> pictures_;
    BallPtr selectedBall_;

    // The running sequence, bound to the board it began on.
    Step step_ = Step::idle;
    std::shared_ptr<Board> sequenceBoard_;
    BallPtr first_;
    BallPtr second_;
    std::vector<BallPtr> pending_; // the pass's run, or the falling balls
    double waited_ = 0;
};

} // namespace link_game
