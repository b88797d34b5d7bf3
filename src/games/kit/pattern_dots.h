#pragma once

#include "games/kit/dot_generation.h"

#include <functional>
#include <memory>

// The dots of one random-dot pattern: the spread of its latest generation
// (seed included) and, once someone has made them, the dots themselves. The
// dots are made where the pattern's pictures are made, away from the frame;
// whoever needs them before that makes them again from the same seed, which
// gives the same dots.
namespace random_dot {

class PatternDots {
public:
    using SeedSource = std::function<quint32()>;

    // Where the seeds of the generations to come are drawn: the system's generator unless set.
    void setSeedSource(SeedSource seeds) { seeds_ = std::move(seeds); }

    // A new generation of this spread, with a seed of its own.
    void renew(DotSpread spread);
    const DotSpread& spread() const { return spread_; }
    // The number of the latest generation; 0 before the first.
    quint64 generation() const { return generation_; }

    // The latest generation's dots when they are known, else null.
    std::shared_ptr<const Dots> known() const { return knownGeneration_ == generation_ ? known_ : nullptr; }
    // Dots that a recording made for a generation; kept when it is the latest.
    void learn(quint64 generation, std::shared_ptr<const Dots> dots);
    // The latest generation's dots, made here if nobody has yet.
    const Dots& dots();

private:
    SeedSource seeds_;
    DotSpread spread_;
    quint64 generation_ = 0;
    std::shared_ptr<const Dots> known_;
    quint64 knownGeneration_ = 0;
};

// What a recording's job makes its dots from, by value.
struct DotsOrder {
    DotSpread spread;
    quint64 generation = 0;
    // The dots of this generation when someone has made them.
    std::shared_ptr<const Dots> known;
    // Dots that nothing reads any more, to make new ones into; may be null.
    std::shared_ptr<Dots> spent;

    // The known dots, else new ones made from the spread, into the spent ones when there are.
    std::shared_ptr<const Dots> take();
};

} // namespace random_dot
