#pragma once

#include "games/kit/dot_generation.h"

#include <QString>
#include <optional>

namespace stereoscopic_view {

// The shapes hidden in the family's random-dot stereograms.
enum class HiddenShape { circle, square, triangle };

constexpr HiddenShape kHiddenShapes[] = {HiddenShape::circle, HiddenShape::square, HiddenShape::triangle};

// "circle", "square", "triangle".
QString nameOf(HiddenShape shape);

// Whether a point relative to the centre lies in the shape filling the central
// square of side `side`: a circle of that diameter, the square itself, or a
// triangle with its apex up, as wide and as high. Edges count as inside.
bool isInsideHiddenShape(HiddenShape shape, double x, double y, double side);
// The same as a test that owns what it reads, for dots made away from their
// pattern; empty while no shape is set.
random_dot::InsideTest hiddenShapeTest(std::optional<HiddenShape> shape, double side);

} // namespace stereoscopic_view
