#pragma once

#include "solve/Simulator.h"

namespace vemo::solve {

// What becomes of a timing in a person's hand: each input, the tap included, comes early or late by its own
// whole number of frames, up to kLargestSlip, in kRuns runs. The slips are drawn from fixed seeds, so the
// same timing always gets the same figures, and two timings meet the same hands.
struct Forgiveness {
    static constexpr int kRuns = 60;
    static constexpr int kLargestSlip = 6;  // frames: 100 ms
    // What each level must reach, as shares of the runs.
    static constexpr float kRequiredHole = 0.85f;
    static constexpr float kRequiredAllStars = 0.5f;
    // A world's first levels are where a new player learns the game, so they must seldom be lost.
    static constexpr int kEasyLevels = 5;
    static constexpr float kRequiredHoleWhenEasy = 0.95f;

    // For one input, among the runs in which it came early and those in which it came late.
    struct Lean {
        float early = 0;
        float late = 0;
    };

    // Shares of those runs, from 0 to 1.
    float hole = 0;
    float allStars = 0;
    // The share that reaches the hole, by input: where the two differ, the input is better moved.
    std::vector<Lean> holeByInput;

    bool isEnough() const { return hole >= kRequiredHole && allStars >= kRequiredAllStars; }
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
