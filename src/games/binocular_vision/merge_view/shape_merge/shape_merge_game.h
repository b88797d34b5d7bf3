#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/merge_view/random_dot/fusion_callbacks.h"
#include "games/binocular_vision/merge_view/random_dot/separation.h"
#include "games/binocular_vision/merge_view/shape_merge/components/shape_pattern.h"

#include <memory>

namespace shape_merge {

// An apple or a banana hides in the dots: arrow left says banana, arrow right
// apple. Answers move the pictures apart or together as in the E game.
class ShapeMergeGame : public pyrix::PyrixGame, public pyrix::KeyboardEvents {
public:
    static constexpr double kStartSeparation = 4.0;

    explicit ShapeMergeGame(random_dot::FusionCallbacks callbacks);

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    // Loads the two silhouettes first (once per run).
    std::optional<QFuture<void>> onLoad() override;

    void start();
    virtual void resetGame();
    void newGame();
    void setGlassesType(GlassesType glassesType);
    // Reads the keys held after every key event: space restarts, else arrow left
    // (banana) before arrow right (apple).
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;
    virtual void handleInput(ShapeType answer);

    bool isStarted = false;
    GlassesType glassesType() const { return glassesType_; }
    double separation() const { return separation_; }
    ShapeType shape() const { return shape_; }
    const std::shared_ptr<ShapePattern>& pattern() const { return pattern_; }
    random_dot::SeparationNotifier& separationNotifier() { return separationNotifier_; }

private:
    void setSeparation(double separation);
    void showNewShape();

    random_dot::FusionCallbacks callbacks_;
    GlassesType glassesType_ = GlassesType::redBlue;
    std::shared_ptr<ShapePattern> pattern_;
    double separation_ = kStartSeparation;
    ShapeType shape_ = ShapeType::circle;
    random_dot::SeparationNotifier separationNotifier_{kStartSeparation};
};

} // namespace shape_merge
