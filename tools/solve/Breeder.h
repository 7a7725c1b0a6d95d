#pragma once

#include <map>
#include <random>

#include "solve/Run.h"
#include "solve/Timing.h"

namespace vemo::solve {

// Proposes small changes to the timings that have come nearest to winning.
class Breeder {
public:
    Breeder(int wantedStars, std::mt19937& random) : wantedStars_(wantedStars), random_(random) {}

    void learn(const Timing& timing, const Run& run);
    // Some may be beyond a person, or have been played before.
    std::vector<Timing> propose(std::size_t count);

    const Timing& nearest() const { return parents_.begin()->second.timing; }

private:
    struct Parent {
        Timing timing;
        int frames;  // that its run lasted
    };

    int between(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }
    Timing vary(const Parent& parent);

    int wantedStars_;
    std::mt19937& random_;
    std::map<int, Parent> parents_;  // by shortfall, so that runs that differ in nothing share a place
};

}  // namespace vemo::solve
