/*
 * Gives each generation a spread and its own seed, and keeps made dots only for the generation
 * they belong to. A job's order hands back the known dots, or refills spent ones, or makes new
 * ones.
 */
#include "games/kit/pattern_dots.h"

namespace random_dot {

void PatternDots::renew(DotSpread spread)
{
    spread.seed = seeds_ ? seeds_() : freshSeed();
    spread_ = std::move(spread);
    // Bumping the generation makes known() null until dots of this new generation are learned.
    ++generation_;
}

void PatternDots::learn(quint64 generation, std::shared_ptr<const Dots> dots)
{
    if (generation != generation_ || !dots)
        return;
    known_ = std::move(dots);
    knownGeneration_ = generation;
}

const Dots& PatternDots::dots()
{
    if (!known())
        learn(generation_, std::make_shared<const Dots>(generateDots(spread_)));
    return *known_;
}

std::shared_ptr<const Dots> DotsOrder::take()
{
    if (known)
        return std::move(known);
    if (spent) {
        generateDots(spread, *spent);
        return std::move(spent);
    }
    return std::make_shared<const Dots>(generateDots(spread));
}

} // namespace random_dot
