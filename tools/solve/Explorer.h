#pragma once

#include <array>
#include <map>
#include <random>

#include "solve/Run.h"
#include "solve/Timing.h"

namespace vemo::solve {

// Proposes timings that go somewhere new. It sorts the moments of all runs into kinds of situation, and
// presses or lifts in the kinds that it has tried least, so that the search moves on wherever a run got
// further.
class Explorer {
public:
    Explorer(int wantedStars, std::mt19937& random) : wantedStars_(wantedStars), random_(random) {}

    void learn(const Timing& timing, const Run& run);
    std::vector<Timing> propose(std::size_t count, int mostInputs);

private:
    // Where the ball is, which way it goes, the finger and the stars.
    using Situation = std::array<int, 6>;

    struct Openings {
        std::vector<Timing> untried;  // each ends with an input made in this situation
        int tried = 0;
        int stars = 0;
    };

    void offer(Openings& openings, const Timing& timing, int frame);

    int wantedStars_;
    std::mt19937& random_;
    std::map<Situation, Openings> situations_;
};

}  // namespace vemo::solve
