#pragma once

#include <algorithm>

#include "solve/Simulator.h"

namespace vemo::solve {

// How a person's hand slips: each input, the tap included, comes early or late by its own whole number of
// frames, from `earliest` (below 0: early) to `latest`. A slip is the sum of `draws` even draws that share
// the spread between them: one draw makes every slip as likely, two make the middle of the spread likelier
// than its ends. Every hand draws from fixed seeds of its own, so the same timing always gets the same
// figures, and two timings meet the same hands.
struct Hand {
    const char* name;
    int earliest;  // frames
    int latest;    // frames
    unsigned firstSeed;
    int draws = 1;
};

// Off either way by up to 100 ms.
inline constexpr Hand kEvenHand{"hand", -6, 6, 1};
// A person who reacts to what they see presses and lifts late more often than early: mostly a little late,
// 25 ms on average, and seldom as far as 100 ms early or 150 ms late. Its seeds are not the even hand's, so
// that its slips are no mere stretch of the even hand's.
inline constexpr Hand kLateHand{"late hand", -6, 9, 1001, 2};

// The slips of one run of a hand, for the first inputs of a timing. The same run of any timing draws the same
// slips, so that a change to a timing is judged by the same hands.
std::vector<int> slipsOfHand(const Hand& hand, int run, int inputs);

// What becomes of a timing in a hand, in kRuns runs.
struct Forgiveness {
    static constexpr int kRuns = 60;
    // What each level must reach, as shares of the runs.
    static constexpr float kRequiredHole = 0.85f;
    static constexpr float kRequiredAllStars = 0.5f;
    // A world's first levels are where a new player learns the game, so they must seldom be lost.
    static constexpr int kEasyLevels = 5;
    static constexpr float kRequiredHoleWhenEasy = 0.95f;
    static float requiredHole(int level) {
        return level <= kEasyLevels ? kRequiredHoleWhenEasy : kRequiredHole;
    }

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

Forgiveness measureForgiveness(Simulator& simulator, const Timing& timing, const Hand& hand = kEvenHand);

// A timing in the even hand and in the late one. Each is held to the same bars.
struct Forgivenesses {
    Forgiveness even;
    Forgiveness late;

    bool isEnough() const { return even.isEnough() && late.isEnough(); }
    // The lower of the two hands' shares, each on its own.
    float worstHole() const { return std::min(even.hole, late.hole); }
    float worstAllStars() const { return std::min(even.allStars, late.allStars); }
};

// Plays the runs of both hands side by side.
Forgivenesses measureBothHands(Simulator& simulator, const Timing& timing);

// A timing that wins, and how well.
struct Answer {
    Timing timing;
    Forgivenesses forgiveness;

    // Forgiving enough in both hands comes first; then the worse hand's forgiveness is weighed against more
    // effort.
    bool isBetterThan(const Answer& other) const;
};

// Drops the inputs that a winning timing can do without, and moves the rest to the middles of their windows.
Answer polish(Simulator& simulator, Timing timing, int wantedStars);

}  // namespace vemo::solve
