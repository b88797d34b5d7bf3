#include "games/kit/pattern_dots.h"

namespace random_dot {

void PatternDots::renew(DotSpread spread)
{
    spread.seed = seeds_ ? seeds_() : freshSeed();
    spread_ = std::move(spread);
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

std::shared_ptr<const Dots> dotsOf(const DotSpread& spread, std::shared_ptr<const Dots> given,
                                   std::shared_ptr<const Dots> spent)
{
    if (given)
        return given;
    // Held by nobody else, nobody else can take it meanwhile.
    if (spent && spent.use_count() == 1) {
        auto reused = std::const_pointer_cast<Dots>(std::move(spent));
        generateDots(spread, *reused);
        return reused;
    }
    return std::make_shared<const Dots>(generateDots(spread));
}

} // namespace random_dot
