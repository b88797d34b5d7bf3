#pragma once

#include "games/binocular_vision/merge_view/random_dot/random_dot_pattern.h"

namespace flash_dot {

enum class ShapeType { circle, square, triangle };

// A circle, a square or a rhombus ("triangle") hidden in random dots, which
// blinks from its creation: shown for the first half of every second, hidden
// for the second. A hidden pattern draws nothing and records nothing.
class FlashPattern : public random_dot::RandomDotPattern {
public:
    static constexpr random_dot::PatternParameters kParameters{
        .regionRatio = 0.5, .shapeFactor = 2.0, .backgroundFactor = 1.5, .triesFactor = 3};

    FlashPattern(GlassesType glassesType, const pyrix::Vec2& position, const pyrix::Vec2& size, double separation,
                 std::optional<quint32> seed = std::nullopt);

    ShapeType shapeType() const { return shapeType_; }
    // For tests: a given figure with new dots.
    void setShapeTypeForTesting(ShapeType shapeType);
    // A new random figure in new dots.
    void reset();
    // Logs every value it is given: the console shows how far apart the patient fused.
    void setSeparation(double separation);

    // The figure with its half-side a, relative to its centre (y down); edges count as inside.
    static bool isInside(ShapeType shape, double x, double y, double a);

    void update(double dt) override;
    void render(QPainter& canvas) override;

    double blinkClock() const { return blinkClock_; }
    bool hidden() const { return hidden_; }

protected:
    random_dot::InsideTest shapeTest() const override;

private:
    ShapeType shapeType_ = ShapeType::circle;
    double blinkClock_ = 0;
    bool hidden_ = false;
};

} // namespace flash_dot
