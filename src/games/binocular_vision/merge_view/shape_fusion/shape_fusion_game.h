#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/merge_view/random_dot/fusion_callbacks.h"
#include "games/binocular_vision/merge_view/shape_fusion/components/shape_pattern.h"

#include <memory>

namespace shape_fusion {

enum class InputType { consistent, inconsistent, restart };

// A ring hides in the dots: the patient says whether its edge and its hole have
// the same shape (arrow left) or not (arrow right). Right answers draw the
// pictures apart up to 300 px, wrong ones together down to 10 px.
class ShapeFusionGame : public pyrix::PyrixGame, public pyrix::KeyboardEvents {
public:
    static constexpr double kStartSeparation = 10.0;
    static constexpr double kMinSeparation = 10.0;
    static constexpr double kMaxSeparation = 300.0;

    explicit ShapeFusionGame(random_dot::FusionCallbacks callbacks);

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;

    // Starts answering keys; the ring and the separation stay.
    void start();
    void resetGame();
    void generateNewPattern();
    // New colours and a new ring.
    void setGlassesType(GlassesType glassesType);
    // Reads the keys held after every key event: arrow left, then arrow right,
    // then space.
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;
    virtual void handleInput(InputType input);

    bool isStarted = false;
    GlassesType glassesType() const { return glassesType_; }
    double separation() const { return separation_; }
    ShapeType outerShape() const { return outerShape_; }
    ShapeType innerShape() const { return innerShape_; }
    bool isConsistent() const { return isConsistent_; }
    const std::shared_ptr<ShapePattern>& pattern() const { return pattern_; }

private:
    random_dot::FusionCallbacks callbacks_;
    GlassesType glassesType_ = GlassesType::redBlue;
    std::shared_ptr<ShapePattern> pattern_;
    double separation_ = kStartSeparation;
    ShapeType outerShape_ = ShapeType::circle;
    ShapeType innerShape_ = ShapeType::circle;
    bool isConsistent_ = true;
};

} // namespace shape_fusion
