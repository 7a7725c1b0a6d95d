#pragma once

#include "solve/Simulator.h"

namespace vemo::solve {

// What becomes of a timing when any one input, the tap included, comes 1, 2 or 3 frames early or late.
struct Forgiveness {
    static constexpr float kRequired = 0.7f;

    // Shares of those runs, from 0 to 1.
    float hole = 0;
    float allStars = 0;
    std::vector<float> holeByInput;

    bool isEnough() const { return hole >= kRequired; }
};

Forgiveness measureForgiveness(Simulator& simulator, const Timing& timing);

// A timing that wins, and how well.
struct Answer {
    Timing timing;
    Forgiveness forgiveness;

    // Forgiving enough comes first; then more forgiveness is weighed against more effort.
    bool isBetterThan(const Answer& other) const;
};

// Drops the inputs that a winning timing can do without, and moves the rest to the middles of their windows.
Answer polish(Simulator& simulator, Timing timing, int wantedStars);

}  // namespace vemo::solve
