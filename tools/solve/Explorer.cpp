/*
 * Builds a map from situations to timings that would add one more input there, and hands them out
 * from the most promising situations first. Learning a run fills the map from the frames after its
 * last input; proposing removes what it hands out, so no opening is given twice from the same
 * entry. Both draw from the shared generator, so the order of calls affects the outcome.
 */
#include "solve/Explorer.h"

#include <algorithm>

namespace vemo::solve {

namespace {

constexpr float kCellSize = 96;  // design points
constexpr float kStill = 1;      // design points a frame
constexpr int kFrameStride = 3;
constexpr std::size_t kOpeningsKept = 12;
constexpr float kSameEffort = 0.3f;  // inputs

// A situation waits for its turn the longer the more inputs lead to it, and the fewer stars.
constexpr float kWaitPerInput = 0.25f;
constexpr float kWaitPerStar = 0.35f;

// Rounds down rather than toward zero, so -10 falls in cell -1 and 10 in cell 0.
int cellOf(float points) {
    return static_cast<int>(std::floor(points / kCellSize));
}

int headingOf(float speed) {
    return (speed > kStill) - (speed < -kStill);
}

}  // namespace

void Explorer::learn(const Timing& timing, const Run& run) {
    // The random offset of 0 to 2 frames lets repeated runs sample different frames in spite of
    // the stride.
    const int first =
        timing.inputs.back() + Timing::kShortestSpan + static_cast<int>(random_() % kFrameStride);
    for (int frame = first; frame < std::ssize(run.route); frame += kFrameStride) {
        const Moment& now = run.route[frame];
        const engine::Point speed = now.ball - run.route[frame - 1].ball;
        // Stars beyond those wanted would only split one situation into several.
        const int stars = std::min(now.stars, wantedStars_);
        // The parity of the input count stands for the finger: odd is up, as after the tap alone,
        // and even is down.
        Openings& openings = situations_[{cellOf(now.ball.x), cellOf(now.ball.y), headingOf(speed.x),
                                          headingOf(speed.y), timing.size() % 2, stars}];
        openings.stars = stars;
        offer(openings, timing, frame);
    }
}

// A full list takes an opening in the place of one that takes no less effort.
void Explorer::offer(Openings& openings, const Timing& timing, int frame) {
    if (openings.untried.size() < kOpeningsKept) return openings.untried.push_back(timing.with(frame));
    // The margin also lets in a slightly longer opening: against a rival of effort 2, one of 2.2
    // gets in and one of 2.4 does not.
    Timing& rival = openings.untried[random_() % kOpeningsKept];
    if (Timing opening = timing.with(frame); opening.effort() < rival.effort() + kSameEffort)
        rival = std::move(opening);
}

std::vector<Timing> Explorer::propose(std::size_t count, int mostInputs) {
    std::uniform_real_distribution<float> luck(0.7f, 1.3f);
    std::vector<std::pair<float, Openings*>> queue;
    for (auto& [situation, openings] : situations_) {
        std::erase_if(openings.untried, [=](const Timing& timing) { return timing.size() > mostInputs; });
        if (openings.untried.empty()) continue;
        const float effort = std::ranges::min_element(openings.untried, {}, &Timing::effort)->effort();
        // Before luck, a situation tried once with effort 4 and 2 stars waits 2 * 2 * 0.1225 =
        // 0.49, and a fresh one with the same effort and no stars waits 2.
        const float wait = static_cast<float>(openings.tried + 1) * (1 + kWaitPerInput * effort);
        queue.emplace_back(wait * std::pow(kWaitPerStar, openings.stars) * luck(random_), &openings);
    }
    std::ranges::sort(queue);
    // The min matters: growing the queue would add null openings.
    queue.resize(std::min(count, queue.size()));

    std::vector<Timing> proposals;
    for (const auto& [wait, openings] : queue) {
        const auto shortest = std::ranges::min_element(openings->untried, {}, &Timing::effort);
        proposals.push_back(*shortest);
        openings->untried.erase(shortest);
        ++openings->tried;
    }
    return proposals;
}

}  // namespace vemo::solve
