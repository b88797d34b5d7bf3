#include "games/kit/dot_generation.h"

#include "games/kit/dot_scale.h"

#include <QRandomGenerator>

namespace random_dot {
namespace {

// Every generation draws from a generator of its own, so no two patterns share a sequence.
QRandomGenerator generatorOf(std::optional<quint32> seed)
{
    return QRandomGenerator(seed ? *seed : QRandomGenerator::global()->generate());
}

double centred(QRandomGenerator& random, double length) { return random.generateDouble() * length - length / 2; }

} // namespace

void generateBackgroundDots(std::vector<QPointF>& dots, double width, double height,
                            const PatternParameters& parameters, const InsideTest& inside,
                            std::optional<quint32> seed)
{
    dots.clear();
    const double k = dotDensity(effectiveScreenHeight());
    const auto wanted = static_cast<long long>(width * height * k * parameters.backgroundFactor);
    const auto tries = static_cast<long long>(parameters.triesFactor * double(wanted));
    QRandomGenerator random = generatorOf(seed);
    for (long long drawn = 0; drawn < tries && static_cast<long long>(dots.size()) < wanted; ++drawn) {
        const double x = centred(random, width);
        const double y = centred(random, height);
        if (!inside(x, y))
            dots.emplace_back(x, y);
    }
}

void generateShapeDots(std::vector<QPointF>& dots, double width, double height, const PatternParameters& parameters,
                       const InsideTest& inside, std::optional<quint32> seed)
{
    dots.clear();
    const double regionWidth = parameters.regionRatio * width;
    const double regionHeight = parameters.regionRatio * height;
    const double k = dotDensity(effectiveScreenHeight());
    const auto candidates = static_cast<long long>(regionWidth * regionHeight * k * parameters.shapeFactor);
    QRandomGenerator random = generatorOf(seed);
    for (long long i = 0; i < candidates; ++i) {
        const double x = centred(random, regionWidth);
        const double y = centred(random, regionHeight);
        if (inside(x, y))
            dots.emplace_back(x, y);
    }
}

} // namespace random_dot
