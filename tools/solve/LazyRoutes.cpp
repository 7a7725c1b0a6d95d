/*
 * Plays the routes that take hardly any skill, the tap alone and the tap with one press held to
 * the end, and reports where they win too much. playLazyRoutes collects the outcomes by start, and
 * lazyFaults weighs them against the presses of the solution and the level's number. The holds
 * stay in order of their start, because an index is turned back into a frame when they are printed
 * or judged.
 */
#include "solve/LazyRoutes.h"

#include <algorithm>

#include "solve/Forgiveness.h"

namespace vemo::solve {

namespace {

constexpr int kFramesPerSecond = 60;

// Stars count for nothing unless the ball gets into the hole.
int starsGiven(const Outcome& outcome) {
    return outcome.reachesHole() ? outcome.stars : 0;
}

struct Offence {
    Timing timing;
    Outcome outcome;
};

// As in "30 120-" to "30 180-" hole 3*, with the neighbouring starts that end alike taken together.
std::string textOf(const std::vector<Offence>& offences) {
    std::string text;
    for (auto first = offences.begin(); first != offences.end();) {
        auto last = first;
        // Only holds exactly one stride apart with the same outcome text are joined. The tap alone
        // has a single input and so always stands by itself.
        while (last + 1 != offences.end() && last[1].outcome.text() == first->outcome.text() &&
               last[1].timing.size() == 2 && last->timing.size() == 2 &&
               last[1].timing.inputs[1] - last->timing.inputs[1] == LazyRoutes::kStride) {
            ++last;
        }
        if (!text.empty()) text += ", ";
        text += '"' + first->timing.text() + '"';
        if (last != first) text += " to \"" + last->timing.text() + '"';
        text += ' ' + first->outcome.text();
        first = last + 1;
    }
    return text;
}

}  // namespace

std::string LazyRoutes::text() const {
    std::string text;
    for (std::size_t index = 0; index < holds.size(); ++index) {
        // A space falls wherever a start is a whole number of seconds after the tap.
        if (index > 0 && index * kStride % kFramesPerSecond == 0) text += ' ';
        const int stars = starsGiven(holds[index]);
        // A miss shows as a dash, which keeps it apart from a hole reached without stars, shown as
        // 0.
        text += holds[index].reachesHole() ? static_cast<char>('0' + stars) : '-';
    }
    return text;
}

LazyRoutes playLazyRoutes(Simulator& simulator, int tap) {
    LazyRoutes routes{tap};
    // Every hold is the tap alone until it begins.
    std::vector<int> starts;
    for (int after = 0; after <= LazyRoutes::kLatestStart; after += LazyRoutes::kStride)
        starts.push_back(tap + after);
    // The starts are given along with the tap alone, as all the holds share that beginning. This
    // comes before the quickRun calls that ask for the outcomes.
    simulator.prepareBranches({{tap}}, starts);
    routes.tapAlone = simulator.quickRun({{tap}});
    for (std::size_t index = 0; index < starts.size(); ++index)
        routes.holds.push_back(simulator.quickRun(routes.holdFrom(static_cast<int>(index))));
    return routes;
}

std::vector<int> lazyTaps(const Timing& solution) {
    // One tap is enough when both are the same, or the same routes would be played and reported
    // twice.
    if (solution.tap() == Timing::kUsualTap) return {solution.tap()};
    return {solution.tap(), Timing::kUsualTap};
}

std::vector<std::string> lazyFaults(const LazyRoutes& routes, const Timing& solution, int level) {
    // The tap is not a press: 3 inputs make one press, and so do 2, where the press is held to the
    // end; 5 make two.
    const int presses = solution.size() / 2;
    const bool isEasy = level <= Forgiveness::kEasyLevels;
    // The most stars that a lazy route may win.
    const int most = !isEasy ? 1 : presses > 1 ? kAllStars - 1 : kAllStars;

    // A single press kept to the end is excused in each stretch of neighbouring starts that win too much and
    // span no more than the window.
    const bool isSinglePress = presses == 1 && !isEasy;
    std::vector<Offence> holds;
    const auto isTooMuch = [&](std::size_t index) { return starsGiven(routes.holds[index]) > most; };
    for (std::size_t first = 0; first < routes.holds.size(); ++first) {
        if (!isTooMuch(first)) continue;
        std::size_t last = first;
        while (last + 1 < routes.holds.size() && isTooMuch(last + 1)) ++last;
        // The span runs from the first start to the last, so four neighbours span three strides
        // and a lone start spans 0, which a single press is always excused.
        const auto span = static_cast<int>(last - first) * LazyRoutes::kStride;
        if (!isSinglePress || span > LazyRoutes::kWidestWindow) {
            for (std::size_t index = first; index <= last; ++index)
                holds.push_back({routes.holdFrom(static_cast<int>(index)), routes.holds[index]});
        }
        // Goes on after the stretch, so that none of its starts is judged again as a shorter
        // stretch.
        first = last;
    }

    std::vector<Offence> offences;
    // The tap alone gets no such excuse, and it is listed before the holds.
    if (starsGiven(routes.tapAlone) > most) offences.push_back({{{routes.tap}}, routes.tapAlone});
    std::ranges::move(holds, std::back_inserter(offences));
    if (offences.empty()) return {};
    const std::string limit = most == 1 ? "more than a star" : "three stars";
    const std::string reason =
        presses > 1 ? ", where the solution takes " + std::to_string(presses) + " presses"
        : isSinglePress
            ? ", where its single press kept to the end may do so only from stretches of starts within " +
                  std::to_string(LazyRoutes::kWidestWindow) + " frames"
            : "";
    // All offences go into one fault, so a level gets at most one for each tap played.
    return {"a lazy route wins " + limit + reason + ": " + textOf(offences)};
}

}  // namespace vemo::solve
