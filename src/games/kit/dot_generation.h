#pragma once

#include <QPointF>
#include <QtGlobal>
#include <functional>
#include <vector>

// Where the dots of a random-dot picture go: background dots spread over the
// whole pattern but kept out of the hidden shape, shape dots drawn in a
// central region and kept inside it. Dots are relative to the pattern's
// centre; the density comes from the window height (dot_scale.h). A
// generation draws from a generator of its own, seeded once per generation, so
// the same seed gives the same dots wherever they are made.
namespace random_dot {

// How one game spreads its dots.
struct PatternParameters {
    double regionRatio;      // the shape's region: this share of the width and of the height, centred
    double shapeFactor;      // shape candidates per region area and density
    double backgroundFactor; // background dots wanted per pattern area and density
    double triesFactor;      // background candidates drawn at most, per dot wanted
};

// Whether a point, relative to the centre, lies in the hidden shape. A test
// handed to a generation away from its pattern owns whatever it reads.
using InsideTest = std::function<bool(double x, double y)>;

// Everything one generation needs, by value.
struct DotSpread {
    double width = 0;
    double height = 0;
    PatternParameters parameters{};
    // Dots per square pixel, from the window height when the dots were asked for.
    double density = 0;
    // Empty: there is no hidden shape, and no point lies in it.
    InsideTest inside;
    bool background = true; // false: no background dots
    bool shape = true;      // false: no shape dots
    quint32 seed = 0;
};

struct Dots {
    std::vector<QPointF> background;
    std::vector<QPointF> shape;
};

// The background, then the shape's dots, both from the spread's seed.
Dots generateDots(const DotSpread& spread);
// The same into `dots`, whose lists keep what they have reserved.
void generateDots(const DotSpread& spread, Dots& dots);

// A seed from the system's generator.
quint32 freshSeed();

} // namespace random_dot
