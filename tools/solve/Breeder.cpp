/*
 * Keeps the cheapest timings learned so far, sorted by how far their runs fell short, and makes
 * new ones by changing one of them at random. At least one timing must be learned before propose
 * or nearest is called, since both read from the kept parents.
 */
#include "solve/Breeder.h"

#include <algorithm>

namespace vemo::solve {

namespace {

constexpr std::size_t kParentsKept = 24;

// In design points of distance from a target.
constexpr float kCostOfMissing = 120;
constexpr float kCostOfInput = 12;

// Frames.
constexpr int kSmallMove = 4;
constexpr int kLargeMove = 24;
constexpr int kLongestNewSpan = 60;

// With 3 stars wanted, a run of effort 2 that takes 2 stars, passes 30 points from a star and 50
// from the hole costs 24 + 170 + 150 = 344.
int shortfall(const Timing& timing, const Run& run, int wantedStars) {
    float cost = kCostOfInput * timing.effort();
    if (!run.reachesHole()) cost += kCostOfMissing + run.holeMiss;
    if (run.stars < wantedStars)
        cost += kCostOfMissing * static_cast<float>(wantedStars - run.stars) + run.starMiss;
    return static_cast<int>(cost);
}

}  // namespace

void Breeder::learn(const Timing& timing, const Run& run) {
    // A run without a route sorts last, so it is the first to be dropped.
    const int cost =
        run.route.empty() ? std::numeric_limits<int>::max() : shortfall(timing, run, wantedStars_);
    // At least one frame past the tap, or the range that vary draws a frame from would be empty.
    const int frames = std::max(static_cast<int>(run.route.size()), timing.tap() + 1);
    parents_.insert_or_assign(cost, Parent{timing.before(frames), frames});
    if (parents_.size() > kParentsKept) parents_.erase(std::prev(parents_.end()));
}

std::vector<Timing> Breeder::propose(std::size_t count) {
    std::vector<Timing> proposals;
    const int last = static_cast<int>(parents_.size()) - 1;
    while (proposals.size() < count) {
        // The lower of two draws favours cheap parents: of 24, the first is picked 47 times in 576
        // and the last once.
        const int rank = std::min(between(0, last), between(0, last));
        proposals.push_back(vary(std::next(parents_.begin(), rank)->second));
    }
    return proposals;
}

Timing Breeder::vary(const Parent& parent) {
    const Timing& timing = parent.timing;
    const int index = between(0, timing.size() - 1);
    const int reach = between(0, 1) ? kSmallMove : kLargeMove;
    const int frame = between(timing.tap() + 1, parent.frames);
    switch (between(0, 7)) {
        case 0: return timing.with(frame).with(frame + between(Timing::kShortestSpan, kLongestNewSpan));
        case 1: return timing.before(frame).with(frame);
        // Index 0 is the tap, which must stay. Two inputs go at once so that presses and lifts
        // still alternate.
        case 2: return timing.without(std::max(index, 1), 2);
        case 3:
        case 4: return timing.movedFrom(index, between(-reach, reach));
        default: return timing.moved(index, between(-reach, reach));
    }
}

}  // namespace vemo::solve
