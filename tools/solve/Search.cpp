#include "solve/Search.h"

#include <algorithm>

#include "solve/Survey.h"

namespace vemo::solve {

namespace {

constexpr std::size_t kExploredPerRound = 40;
constexpr std::size_t kBredPerRound = 24;

// Shares of the worse hand's runs, above what each level requires, so that the search does not settle for
// what barely passes. It goes on looking for better after that.
constexpr float kGoodHole = 0.9f;
constexpr float kGoodAllStars = 0.65f;
constexpr int kFewestRuns = 300;

// Frames. In a level that moves by itself the moment of the tap matters too.
constexpr int kTapStride = 12;
constexpr int kLatestTap = 270;

// Frames. Polishing two winners that are this alike would give the same answer.
constexpr int kAlike = 4;

bool areAlike(const Timing& a, const Timing& b) {
    return std::ranges::equal(a.inputs, b.inputs, [](int x, int y) { return std::abs(x - y) <= kAlike; });
}

}  // namespace

Search::Search(Simulator& simulator, const SearchOptions& options)
    : simulator_(simulator), options_(options) {}

std::optional<Answer> Search::run() {
    play(openings());
    for (;;) {
        // Polishing gets half of the runs.
        if (!best_ || simulator_.runCount() < 2 * searchRuns_) polishOneWinner();
        if (isDone()) return best_;
        play(proposals());
    }
}

bool Search::isDone() const {
    if (elapsed() >= options_.seconds) return true;
    if (!runsUntilGood_) return false;
    return options_.nearStartOnly || best_->timing.size() == 1 ||
           simulator_.runCount() >= std::max(2 * *runsUntilGood_, kFewestRuns);
}

std::vector<Timing> Search::openings() const {
    std::vector<Timing> timings;
    if (options_.start) timings.push_back(*options_.start);
    if (options_.nearStartOnly) return timings;

    const int latestTap = Survey(runningLevel()).movesByItself ? kLatestTap : Timing::kUsualTap;
    for (int tap = Timing::kUsualTap; tap <= latestTap; tap += kTapStride) timings.push_back({{tap}});
    // Where the given timing goes wrong is not known, so each of its beginnings is a way in.
    for (int index = 1; options_.start && index < options_.start->size(); ++index) {
        timings.push_back(options_.start->before(options_.start->inputs[index]));
    }
    return timings;
}

std::vector<Timing> Search::proposals() {
    const int mostInputs = runsUntilGood_ ? best_->timing.size() : options_.mostInputs;
    std::vector<Timing> timings = breeder_.propose(kBredPerRound);
    if (!options_.nearStartOnly) {
        std::ranges::move(explorer_.propose(kExploredPerRound, mostInputs), std::back_inserter(timings));
    }
    std::erase_if(timings, [&](const Timing& timing) {
        return !timing.isHumanlyPossible() || timing.size() > mostInputs || simulator_.hasPlayed(timing);
    });
    return timings;
}

void Search::play(const std::vector<Timing>& timings) {
    simulator_.prepare(timings);
    searchRuns_ += static_cast<int>(timings.size());
    for (const Timing& timing : timings) {
        const Run& run = simulator_.quickRun(timing);
        explorer_.learn(timing, run);
        breeder_.learn(timing, run);
        if (run.wins(options_.wantedStars) && timing.isHumanlyPossible()) winners_.push_back(timing);
    }
}

void Search::polishOneWinner() {
    if (winners_.empty()) return;
    const Timing winner = *std::ranges::min_element(winners_, {}, &Timing::effort);
    const Answer answer = polish(simulator_, winner, options_.wantedStars);
    std::erase_if(winners_,
                  [&](auto& other) { return areAlike(other, winner) || areAlike(other, answer.timing); });

    if (!best_ || answer.isBetterThan(*best_)) best_ = answer;
    const Forgivenesses& shares = best_->forgiveness;
    // Never less than the level requires, which is more in a world's first levels.
    const float goodHole = std::max(kGoodHole, Forgiveness::requiredHole(simulator_.level().number));
    const bool isGood = shares.worstHole() >= goodHole &&
                        (options_.wantedStars < kAllStars || shares.worstAllStars() >= kGoodAllStars);
    if (!runsUntilGood_ && isGood) runsUntilGood_ = simulator_.runCount();
}

}  // namespace vemo::solve
