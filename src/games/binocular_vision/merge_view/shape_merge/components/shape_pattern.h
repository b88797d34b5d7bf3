#pragma once

#include "games/binocular_vision/merge_view/random_dot/random_dot_pattern.h"
#include "games/binocular_vision/merge_view/random_dot/shape_mask.h"
#include "games/binocular_vision/merge_view/shape_merge/components/shape_type.h"

#include <QString>

namespace shape_merge {

using random_dot::ShapeMask;

// An apple or a banana silhouette hidden in random dots: the picture's mask is
// stretched over the square shape region. Without the mask there are no dots.
class ShapePattern : public random_dot::RandomDotPattern {
public:
    static constexpr random_dot::PatternParameters kParameters{
        .regionRatio = 0.8, .shapeFactor = 2.0, .backgroundFactor = 1.5, .triesFactor = 3};
    static const QString& applePath();
    static const QString& bananaPath();

    ShapePattern(GlassesType glassesType, ShapeType shapeType, const pyrix::Vec2& position, const pyrix::Vec2& size,
                 double separation, std::optional<quint32> seed = std::nullopt);

    ShapeType shapeType() const { return shapeType_; }
    // Marks the pictures stale when it changes; the dots stay until reset().
    void setShapeType(ShapeType shapeType);

    // Loads the two silhouettes once per run (those not loaded yet) and keeps
    // their masks for the rest of it. A picture that cannot be read is logged
    // and stays missing.
    static void preloadImages();
    // The mask of a shape, or null while it is missing.
    static const ShapeMask* mask(ShapeType shape);
    // For tests: another mask for a shape (nothing removes it).
    static void setMaskForTesting(ShapeType shape, std::optional<ShapeMask> mask);

protected:
    random_dot::InsideTest shapeTest() const override;

private:
    ShapeType shapeType_;
};

} // namespace shape_merge
