#pragma once

#include "solve/Forgiveness.h"
#include "solve/LazyRoutes.h"
#include "solve/Survey.h"

namespace vemo::solve {

// One level and its stored solution, held against all that we ask of a level.
struct Review {
    Review(const Workshop& workshop, LevelId level);

    LevelId level;
    Survey survey;
    Timing timing;
    Run solved;
    Outcome neverPressing;
    Outcome alwaysHolding;
    Forgivenesses forgiveness;
    std::vector<LazyRoutes> lazy;  // by tap
    std::vector<std::string> faults;

private:
    void require(bool condition, const std::string& fault);
    void replayScripts(const Workshop& workshop);
    void playVariants(const Workshop& workshop);
    void checkPlay();
    void checkHand(const Hand& hand, const Forgiveness& shares);
    void checkLevel();
};

}  // namespace vemo::solve
