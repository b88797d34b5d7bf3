#pragma once

#include <QPointF>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

// Where the dots of a random-dot picture go: background dots spread over the
// whole pattern but kept out of the hidden shape, shape dots drawn in a
// central region and kept inside it. Dots are relative to the pattern's
// centre; the density comes from the window height (dot_scale.h). Every run
// draws from a generator of its own, made from `seed` when one is given (the
// same seed gives the same dots) and from a fresh one otherwise.
namespace random_dot {

// How one game spreads its dots.
struct PatternParameters {
    double regionRatio;      // the shape's region: this share of the width and of the height, centred
    double shapeFactor;      // shape candidates per region area and density
    double backgroundFactor; // background dots wanted per pattern area and density
    double triesFactor;      // background candidates drawn at most, per dot wanted
};

// Whether a point, relative to the centre, lies in the hidden shape.
using InsideTest = std::function<bool(double x, double y)>;

// Replaces `dots` with the background of a width × height pattern.
void generateBackgroundDots(std::vector<QPointF>& dots, double width, double height,
                            const PatternParameters& parameters, const InsideTest& inside,
                            std::optional<quint32> seed = std::nullopt);
// Replaces `dots` with the shape's dots.
void generateShapeDots(std::vector<QPointF>& dots, double width, double height, const PatternParameters& parameters,
                       const InsideTest& inside, std::optional<quint32> seed = std::nullopt);

} // namespace random_dot
