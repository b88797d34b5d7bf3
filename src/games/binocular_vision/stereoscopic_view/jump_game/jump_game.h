#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/stereoscopic_view/components/pausable_round_control.h"
#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"
#include "games/binocular_vision/stereoscopic_view/components/play_callbacks.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/components/pillar.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/components/player.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/screen_services.h"

#include <memory>
#include <random>
#include <vector>

namespace jump_game {

// "小狗过河": a row of lotus leaves and stumps at three depths; a tap on the
// left half (the middle line included) jumps the dog one pillar ahead, on the
// right half two. The pairs follow the glasses of `bean` when they are drawn.
// The dog keeps its x and the row glides under it. Landing on a pillar of the
// dog's own depth scores a point, on another ends the game.
class JumpGame : public pyrix::PyrixGame,
                 public pyrix::TapCallbacks,
                 public RedBlueGameMixin,
                 public stereoscopic_view::PausableRoundControl {
public:
    static constexpr double kJumpSeconds = 0.5;
    static constexpr int kPlaySeconds = 3600;
    // Class-wide, as the side of every pillar: 0.1 × the width at the last load.
    static double pillarHeight;

    JumpGame(ScreenServices services, stereoscopic_view::PlayCallbacks callbacks);

    std::shared_ptr<Player> player;
    std::vector<std::shared_ptr<Pillar>> pillars; // left to right
    int score = 0;
    bool isJumping = false;
    double jumpTime = 0;
    double jumpDistance = 0;
    double jumpStartY = 0;
    bool isDoubleJump = false;
    PillarType targetPillarType = PillarType::spacing0;
    bool landingScored = false;
    int timeLeft = kPlaySeconds;
    double secondAccumulator = 0;

    // The distance between the left edges of neighbouring pillars.
    static double spacing() { return pillarHeight + 120; }
    double jumpHeight();

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;
    void onGameResize(const pyrix::Vec2& size) override;
    void update(double dt) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    // A new row, played.
    void start() override;
    void reset();
    void gameOver();
    void restart() override;
    void jump(bool isDouble);

    void generateInitialPillars();
    void checkCollisions();
    PillarType getNextPillarType();

private:
    void newRow(bool playing);
    void advanceJump(double dt);
    void endJump();
    void appendPillar(PillarType type, double x);
    PillarType randomType();
    stereoscopic_view::PairColors colors() const;

    ScreenServices services_;
    stereoscopic_view::PlayCallbacks callbacks_;
    std::mt19937 random_;
    std::shared_ptr<stereoscopic_view::PicturePairs> pairs_;
    std::shared_ptr<WaveStrips> waves_;
};

} // namespace jump_game
