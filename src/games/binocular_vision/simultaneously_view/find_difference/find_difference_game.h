#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/simultaneously_view/components/is_playing_control.h"
#include "games/binocular_vision/simultaneously_view/find_difference/components/game_element.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/screen_services.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace find_difference {

class MarkLayer;

struct FindDifferenceCallbacks {
    std::function<void(int seconds)> onTimeChanged;
    std::function<void(const QString& status)> onStateChanged;
    std::function<void(int found, int total)> onProgressChanged;
};

// Two halves of the same grid of animals, each picture red or blue at random;
// at some places the right half shows another animal. The patient taps them
// within 60 s; a wrong tap costs 5 s.
class FindDifferenceGame : public pyrix::PyrixGame,
                           public pyrix::TapCallbacks,
                           public RedBlueGameMixin,
                           public simultaneously_view::IsPlayingControl {
public:
    static constexpr int kRoundSeconds = 60;
    static constexpr int kPenaltySeconds = 5;
    static const QStringList pictures;

    // From `services` the sound and the seed of the game's random numbers.
    FindDifferenceGame(ScreenServices services, FindDifferenceCallbacks callbacks);

    std::vector<std::shared_ptr<GameElement>> leftElements;
    std::vector<std::shared_ptr<GameElement>> rightElements;
    std::vector<std::pair<int, int>> differences;
    std::vector<std::pair<int, int>> foundDifferences;
    int remainingSeconds = kRoundSeconds;
    double elapsedSeconds = 0;
    int level = 1;
    int elementCount = 0;
    // How many of the differences (the last ones) the top-up made.
    int toppedUpDifferences = 0;

    // Rows and columns of one half.
    static std::pair<int, int> gridSize(int level);

    std::optional<QFuture<void>> onLoad() override;
    void onGameResize(const pyrix::Vec2& size) override;
    void update(double dt) override;
    // The background, the divider, the pictures and the rings change only with a
    // layout or a found difference: they are drawn into one picture then, and a
    // frame blits it and draws the fading wrong marks over it.
    void renderTree(QPainter& canvas) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void start() override;
    // Back to the first level with a new layout, and played.
    void restart() override { reset(); start(); }
    void reset();
    void initializeGame();
    void gameComplete();
    void gameOver();

    // The rings and the wrong marks now in the game.
    const std::vector<std::shared_ptr<pyrix::PositionComponent>>& effects() const { return effects_; }

private:
    void reportStatus(const QString& status);
    void reportTime();
    void reportProgress();
    bool isDifference(int index) const;
    bool isFound(int index) const;
    QString randomPicture();
    QString pictureOtherThan(const QString& picture);
    void removeEffects();
    void addEffect(std::shared_ptr<pyrix::PositionComponent> effect, pyrix::Component& parent);
    // The still scene changes once the changes asked for now have been applied.
    void sceneChanges();

    ScreenServices services_;
    FindDifferenceCallbacks callbacks_;
    std::mt19937 random_;
    std::vector<std::shared_ptr<pyrix::PositionComponent>> effects_;
    std::shared_ptr<MarkLayer> marks_;
    QImage scene_;
    bool sceneDirty_ = true;
    bool sceneChangesAtNextTick_ = false;
};

} // namespace find_difference
