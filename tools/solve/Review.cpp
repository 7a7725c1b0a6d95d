/*
 * Plays a level's stored solution and some variants of it, and adds a line to faults for each rule
 * that is broken. The order matters: replayScripts() sets the timing from which playVariants()
 * plays, and the checks read the results of both. Most faults do not stop the rest, but a failed
 * replay at the usual size skips the other script checks, and checkPlay() runs only if the
 * solution wins all stars.
 */
#include "solve/Review.h"

#include <algorithm>

#include "core/Layout.h"
#include "engine/Files.h"
#include "solve/Solution.h"
#include "solve/Table.h"

namespace vemo::solve {

namespace {

constexpr float kShortestSeconds = 5;
constexpr float kLongestSeconds = 30;

const LevelId kFirstLevel{"upthehills", 1};
const LevelId kFirstWhaleLevel{"upthehills", 15};

}  // namespace

Review::Review(const Workshop& workshop, LevelId id) : level(std::move(id)) {
    replayScripts(workshop);
    playVariants(workshop);
    if (solved.wins(kAllStars)) checkPlay();
    checkLevel();
}

// The text is built even when the condition holds, so it must be possible to word it in that case
// too.
void Review::require(bool condition, const std::string& fault) {
    if (!condition) faults.push_back(fault);
}

void Review::replayScripts(const Workshop& workshop) {
    const std::filesystem::path usual = workshop.solutionFile(level);
    const Replay replay = replaySolution(workshop, usual, level, kUsualSize);
    // Taken over even from a failed replay, since the variants are played from it.
    timing = replay.timing;
    if (!replay.fault.empty()) return faults.push_back(replay.fault);

    const std::filesystem::path own = workshop.solutionFile(level, kSmallSize);
    // A script for the small screen is optional; without one the usual script must work there as
    // well.
    const Replay small = replaySolution(workshop, exists(own) ? own : usual, level, kSmallSize);
    require(small.fault.empty(), small.fault);
    require(timing.isHumanlyPossible() && small.timing.isHumanlyPossible(), "a press or a gap is too short");
    require(!readIdea(usual).empty(), "the solution does not begin with the level's idea");
}

void Review::playVariants(const Workshop& workshop) {
    Simulator simulator(workshop, level);
    survey = Survey(runningLevel());
    for (const std::string& name : files().missing()) faults.push_back(name + " is missing");
    solved = simulator.thoroughRun(timing);
    neverPressing = simulator.thoroughRun({{timing.tap()}});
    // The same frame twice is a tap and at once a press, which nothing releases.
    alwaysHolding = simulator.thoroughRun({{timing.tap(), timing.tap()}});
    forgiveness = measureBothHands(simulator, timing);
    for (const int tap : lazyTaps(timing)) lazy.push_back(playLazyRoutes(simulator, tap));
}

void Review::checkPlay() {
    checkHand(kEvenHand, forgiveness.even);
    checkHand(kLateHand, forgiveness.late);
    require(solved.seconds >= kShortestSeconds && solved.seconds <= kLongestSeconds,
            "the run does not take 5 to 30 seconds");
}

void Review::checkHand(const Hand& hand, const Forgiveness& shares) {
    // The share for the hole depends on the level's number, while the one for three stars is the
    // same everywhere.
    const float requiredHole = Forgiveness::requiredHole(level.number);
    const std::string name = std::string("a ") + hand.name;
    require(shares.hole >= requiredHole, name + " reaches the hole in " + percent(shares.hole) +
                                             " of its runs, under " + percent(requiredHole));
    require(shares.allStars >= Forgiveness::kRequiredAllStars,
            name + " keeps three stars in " + percent(shares.allStars) + " of its runs, under " +
                percent(Forgiveness::kRequiredAllStars));
}

void Review::checkLevel() {
    // In the very first level, doing nothing or holding throughout may win everything.
    if (level != kFirstLevel) {
        require(!neverPressing.wins(kAllStars), "never pressing wins three stars");
        require(!alwaysHolding.wins(kAllStars), "holding throughout wins three stars");
    }
    for (const LazyRoutes& routes : lazy)
        std::ranges::move(lazyFaults(routes, timing, level.number), std::back_inserter(faults));
    require(survey.stars.size() == kAllStars, "it does not have three stars");

    const bool fitsScreen =
        survey.size.width <= kDesignSize.width && survey.size.height <= kDesignSize.height;
    require(fitsScreen || survey.hasPanPoints, "it is larger than 960x640 and has no pan points");

    const bool hasWhale = survey.features.contains("whale");
    // Each of these two rules binds a single level: for any other, the first half is already true.
    require(level != kFirstLevel || !hasWhale, "its tap hint is for a bubble, not a whale");
    require(level != kFirstWhaleLevel || hasWhale, "its tap hint needs a whale");

    // Shapes count from 1, so the maximum is 0 only if no run found one. From 0, 3 and 2 only
    // shape 3 is reported.
    const int cutShape = std::max({solved.cutShape, neverPressing.cutShape, alwaysHolding.cutShape});
    require(cutShape == 0, "shape " + std::to_string(cutShape) + " outgrows its canvas (see renderoffset)");

    const Rect area{0, 0, survey.size.width, survey.size.height};
    for (const Point star : survey.stars) require(area.contains(star), "a star lies outside the level");
    for (const Survey::Thing& thing : survey.layout) {
        // A floor or a wall may well reach in from outside.
        require(thing.kind.starts_with("shape") || area.contains(thing.position),
                "a " + thing.kind + " lies outside the level");
    }
}

}  // namespace vemo::solve
