/*
 * generateDots() clears both lists, seeds one mt19937_64 from the spread's seed and draws the
 * background and then the shape from it. Because the shape comes second, switching the background
 * off changes the shape's dots for the same seed. Background dots are uniform over the whole
 * pattern, with points inside the shape rejected, and they stop at the wanted count or the try
 * cap. Shape dots come from a fixed number of candidates in the central region, of which only
 * those inside the shape are kept.
 */
#include "games/kit/dot_generation.h"

#include <QRandomGenerator>
#include <algorithm>
#include <random>

namespace random_dot {
namespace {

// A uniform double in [0, 1) from the top 53 bits of a draw.
double uniform(std::mt19937_64& random) { return double(random() >> 11) * 0x1.0p-53; }

// This maps [0, 1) onto [−length/2, length/2): with length 200 and a draw of 0.25, the result is
// −50.
double centred(std::mt19937_64& random, double length) { return uniform(random) * length - length / 2; }

void generateBackground(std::vector<QPointF>& dots, const DotSpread& spread, std::mt19937_64& random)
{
    // A 100 × 100 pattern at density 0.01 with factor 0.5 wants 50 dots; the cast truncates toward
    // zero.
    const auto wanted = static_cast<long long>(spread.width * spread.height * spread.density *
                                               spread.parameters.backgroundFactor);
    // The cap ends the loop even when the shape covers most of the pattern: with factor 3 and 50
    // wanted, there are at most 150 draws.
    const auto tries = static_cast<long long>(spread.parameters.triesFactor * double(wanted));
    // A negative count is clamped to 0 before the cast to size_t.
    dots.reserve(static_cast<size_t>(std::max(0LL, wanted)));
    for (long long drawn = 0; drawn < tries && static_cast<long long>(dots.size()) < wanted; ++drawn) {
        const double x = centred(random, spread.width);
        const double y = centred(random, spread.height);
        // With no shape test, every drawn point is kept.
        if (!spread.inside || !spread.inside(x, y))
            dots.emplace_back(x, y);
    }
}

void generateShape(std::vector<QPointF>& dots, const DotSpread& spread, std::mt19937_64& random)
{
    // Without a shape there are no shape dots, and no draws are made from the generator.
    if (!spread.inside)
        return;
    const double regionWidth = spread.parameters.regionRatio * spread.width;
    const double regionHeight = spread.parameters.regionRatio * spread.height;
    // The count is of candidates, not of kept dots, so the number of shape dots grows with the
    // share of the region the shape fills.
    const auto candidates =
        static_cast<long long>(regionWidth * regionHeight * spread.density * spread.parameters.shapeFactor);
    dots.reserve(static_cast<size_t>(std::max(0LL, candidates)));
    for (long long i = 0; i < candidates; ++i) {
        const double x = centred(random, regionWidth);
        const double y = centred(random, regionHeight);
        if (spread.inside(x, y))
            dots.emplace_back(x, y);
    }
}

} // namespace

Dots generateDots(const DotSpread& spread)
{
    Dots dots;
    generateDots(spread, dots);
    return dots;
}

void generateDots(const DotSpread& spread, Dots& dots)
{
    dots.background.clear();
    dots.shape.clear();
    // Seeded directly: a seed sequence would allocate on every generation.
    std::mt19937_64 random(spread.seed);
    if (spread.background)
        generateBackground(dots.background, spread, random);
    if (spread.shape)
        generateShape(dots.shape, spread, random);
}

quint32 freshSeed() { return QRandomGenerator::global()->generate(); }

} // namespace random_dot
