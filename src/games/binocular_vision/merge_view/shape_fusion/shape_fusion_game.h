#pragma once

#include "games/binocular_vision/merge_view/random_dot/fusion_game_base.h"
#include "games/binocular_vision/merge_view/shape_fusion/components/shape_pattern.h"

namespace shape_fusion {

enum class InputType { consistent, inconsistent, restart };

// A ring hides in the dots: the patient says whether its edge and its hole have
// the same shape (arrow left) or not (arrow right). Right answers draw the
// pictures apart up to 300 px, wrong ones together down to 10 px.
class ShapeFusionGame : public random_dot::FusionGameBase<ShapePattern> {
public:
    static constexpr double kStartSeparation = 10.0;
    static constexpr double kMinSeparation = 10.0;
    static constexpr double kMaxSeparation = 300.0;

    // The services' seed gives its rings and dots; none, fresh ones.
    ShapeFusionGame(ScreenServices services, random_dot::FusionCallbacks callbacks);

    std::optional<QFuture<void>> onLoad() override;

    // Starts answering keys; the ring and the separation stay.
    void start() override;
    // The first separation and a new ring, then a start.
    void restart() override;
    void resetGame();
    void generateNewPattern();
    // New colours and a new ring.
    void setGlassesType(GlassesType glassesType) override;
    // Reads the keys held after every key event: arrow left, then arrow right,
    // then space.
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;
    virtual void handleInput(InputType input);

    ShapeType outerShape() const { return outerShape_; }
    ShapeType innerShape() const { return innerShape_; }
    bool isConsistent() const { return isConsistent_; }

private:
    ShapeType outerShape_ = ShapeType::circle;
    ShapeType innerShape_ = ShapeType::circle;
    bool isConsistent_ = true;
};

} // namespace shape_fusion
