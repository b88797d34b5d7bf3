#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/merge_view/animal_bound/components/fusion_pair.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace animal_bound {

// What the game tells its screen.
struct AnimalBoundCallbacks {
    std::function<void(int score)> onScoreChanged;
    std::function<void(const QString& text)> onStateChanged;
    std::function<void(int remainingSeconds)> onTimeChanged;
};

// One animal as a red-blue pair in the centre, eight pairs of it circling
// round; exactly one of them has the centre's separation. A tap on it scores 10
// and brings a new round, a tap on another costs 5 (never below 0). A training
// run lasts 3600 seconds of play.
class AnimalBoundGame : public pyrix::PyrixGame,
                        public pyrix::TapCallbacks,
                        public RedBlueGameMixin,
                        public PlayControl {
public:
    static constexpr int kRingPairs = 8;
    static constexpr int kRunSeconds = 3600;
    static constexpr double kTurnRate = 0.2; // radians per second, clockwise on the screen
    static constexpr std::array<double, 3> kSeparations{0.0, -20.0, 20.0};

    // The services' seed gives the same rounds; none, fresh ones.
    AnimalBoundGame(ScreenServices services, AnimalBoundCallbacks callbacks);

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    void onGameResize(const pyrix::Vec2& size) override;
    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void checkAnswer(const FusionPair& pair);
    void resetRound(bool init = false);
    void createMovingPairs();
    pyrix::Vec2 calculatePosition(double angle);
    // One of the three separations, or of the two other than `ext`.
    double getRandomSeparation(double ext = -1);
    // A training run with a new round, the score and the time afresh; a
    // restart also turns the ring back to where it began.
    void start() override;
    void restart() override;
    void reset();
    void endGame();

    // Time and the pairs move only while playing.
    bool isPlaying = false;
    bool isRunning() const override { return isPlaying; }
    void pause() override { isPlaying = false; }
    void resume() override { isPlaying = true; }
    int score() const { return score_; }
    double rotationAngle() const { return rotationAngle_; }
    int remainingSeconds() const { return remainingSeconds_; }
    double secondAccumulator() const { return secondAccumulator_; }
    double centerSeparation() const { return centerSeparation_; }
    const QString& currentImagePath() const { return currentImagePath_; }
    const std::shared_ptr<FusionPair>& centerPair() const { return centerPair_; }
    const std::vector<std::shared_ptr<FusionPair>>& movingPairs() const { return movingPairs_; }
    const TintedPictures& tintedPictures() const { return *tinted_; }

private:
    void tellState(const QString& text);
    void tellScoreAndTime();
    std::shared_ptr<FusionPair> makePair(const pyrix::Vec2& position, double separation);

    ScreenServices services_;
    AnimalBoundCallbacks callbacks_;
    std::mt19937 random_;
    // Rounds are laid out on the canvas: none before its size is known.
    bool hasCanvas_ = false;
    std::shared_ptr<FusionPair> centerPair_;
    std::vector<std::shared_ptr<FusionPair>> movingPairs_;
    int score_ = 0;
    double rotationAngle_ = 0;
    int remainingSeconds_ = kRunSeconds;
    double secondAccumulator_ = 0;
    double centerSeparation_ = 0;
    QString currentImagePath_;
    // The tinted copies of every pair of the game, made once per picture and colour.
    std::shared_ptr<TintedPictures> tinted_ = std::make_shared<TintedPictures>();
};

} // namespace animal_bound
