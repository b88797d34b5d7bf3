#pragma once

#include "games/binocular_vision/merge_view/frame_merge/components/frame_pattern.h"
#include "games/binocular_vision/merge_view/random_dot/drifting_fusion_game.h"

#include <QObject>
#include <optional>

namespace frame_merge {

// The name of the shape in the dots, as the screen shows it.
class ShapeNameNotifier : public QObject {
    Q_OBJECT
public:
    const QString& value() const { return value_; }
    void setValue(const QString& value);

Q_SIGNALS:
    void changed(const QString& value);

private:
    QString value_;
};

// The pictures of an entry: outlines ("随机点框图提示") or filled ones ("随机点实体图提示").
enum class PictureSet { outlines, filled };

// The shape of a named picture in random dots, whose two pictures drift apart
// from 0 by one pixel at least every 100 ms up to 300 while started; space or
// the refresh button starts over with another picture. No score and no end.
class FrameMergeGame : public random_dot::DriftingFusionGame<FramePattern> {
public:
    static constexpr double kMaxSeparation = 300.0;
    static constexpr qint64 kStepMs = 100;

    // The services' clock paces the growth (it never goes back, since a wall
    // clock set back would stall it); their seed gives its pictures' picks and
    // dots.
    FrameMergeGame(ScreenServices services, random_dot::FusionCallbacks callbacks, PictureSet pictures);

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;

    void start() override;
    // Runs whether or not the game is started.
    void resetGame() override;

    bool filled() const { return filled_; }
    bool isAnimating() const { return isAnimating_; }
    ShapeNameNotifier& shapeNameNotifier() { return shapeNameNotifier_; }

private:
    void startAnimation();

    bool filled_;
    bool isAnimating_ = false;
    std::optional<qint64> lastStepTime_;
    ShapeNameNotifier shapeNameNotifier_;
};

} // namespace frame_merge
