#pragma once

#include "solve/Simulator.h"

namespace vemo::solve {

// The least that a player may try on a level: the tap alone, or the tap and one hold kept to the end, begun
// at any moment of the first 15 s. Each is played once, from the tap of the level's solution.
struct LazyRoutes {
    // Frames after the tap. A sixth of a second is finer than a player who tries their luck can aim.
    static constexpr int kLatestStart = 900;
    static constexpr int kStride = 10;
    // Where the idea is a single press, that press kept to the end may win more than a star, as long as its
    // moment still matters: each stretch of neighbouring starts that do so lies within 2 s. A level that
    // comes round again may have one such stretch each time.
    static constexpr int kWidestWindow = 120;

    int tap = Timing::kUsualTap;
    Outcome tapAlone;
    std::vector<Outcome> holds;  // by start, kStride frames apart from the tap on

    Timing holdFrom(int index) const { return {{tap, tap + index * kStride}}; }
    // For each start its stars when it reaches the hole, or else '-', with a space after each second.
    std::string text() const;
};

LazyRoutes playLazyRoutes(Simulator& simulator, int tap);

// The solution's tap, and the usual one where it taps elsewhere: in a level that moves by itself, what a
// lazy route wins depends on the moment of the tap, and a player who tries their luck taps at once.
std::vector<int> lazyTaps(const Timing& solution);

// What the lazy routes of a level give beyond what its solution leaves them: where the solution takes more
// than one press, none wins three stars, and from a world's sixth level on none wins more than a star, but
// for a single press kept to the end within its window.
std::vector<std::string> lazyFaults(const LazyRoutes& routes, const Timing& solution, int level);

}  // namespace vemo::solve
