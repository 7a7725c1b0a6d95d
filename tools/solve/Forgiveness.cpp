#include "solve/Forgiveness.h"

#include <algorithm>
#include <functional>

namespace vemo::solve {

namespace {

constexpr int kSlips[] = {-3, -2, -1, 1, 2, 3};

// Centring looks at moves of up to kReach frames, and judges each by the runs within kWindow frames of it.
constexpr int kReach = 7;
constexpr int kWindow = 4;
constexpr int kCentringRounds = 3;

// In shares of runs that reach the hole.
constexpr float kWorthOfAllStars = 0.4f;
constexpr float kCostOfInput = 0.04f;

void prepareInOrder(Simulator& simulator, std::vector<Timing> timings) {
    std::erase_if(timings, std::not_fn(&Timing::isInOrder));
    simulator.prepare(std::move(timings));
}

Outcome outcomeOf(Simulator& simulator, const Timing& timing) {
    return timing.isInOrder() ? Outcome(simulator.quickRun(timing)) : Outcome();
}

std::optional<Timing> shorterWinner(Simulator& simulator, const Timing& timing, int wantedStars) {
    std::vector<Timing> shorter;
    for (int index = 1; index < timing.size(); ++index)
        shorter.push_back(timing.before(timing.inputs[index]));
    for (int index = 1; index + 1 < timing.size(); ++index) shorter.push_back(timing.without(index, 2));
    simulator.prepare(shorter);
    const auto winner = std::ranges::find_if(
        shorter, [&](const Timing& candidate) { return simulator.quickRun(candidate).wins(wantedStars); });
    return winner == shorter.end() ? std::nullopt : std::optional(*winner);
}

// How well the runs around a move of one input go, the nearest counting most.
int marginAround(Simulator& simulator, const Timing& timing, int index, int wantedStars) {
    int margin = 0;
    for (int slip = -kWindow; slip <= kWindow; ++slip) {
        const Outcome outcome = outcomeOf(simulator, timing.moved(index, slip));
        margin += (kWindow + 1 - std::abs(slip)) * (2 * outcome.reachesHole() + outcome.wins(wantedStars));
    }
    return margin;
}

Timing centred(Simulator& simulator, const Timing& timing, int index, int wantedStars) {
    const auto prepareMoves = [&](int reach) {
        std::vector<Timing> moves;
        for (int frames = -reach; frames <= reach; ++frames) moves.push_back(timing.moved(index, frames));
        prepareInOrder(simulator, moves);
        return std::ranges::all_of(moves,
                                   [&](auto& move) { return outcomeOf(simulator, move).wins(wantedStars); });
    };
    if (prepareMoves(kWindow)) return timing;
    prepareMoves(kReach + kWindow);

    Timing best = timing;
    int bestMargin = marginAround(simulator, timing, index, wantedStars);
    for (int frames = -kReach; frames <= kReach; ++frames) {
        const Timing move = timing.moved(index, frames);
        if (!move.isHumanlyPossible() || !simulator.quickRun(move).wins(wantedStars)) continue;
        const int margin = marginAround(simulator, move, index, wantedStars);
        if (margin <= bestMargin) continue;
        best = move;
        bestMargin = margin;
    }
    return best;
}

}  // namespace

Forgiveness measureForgiveness(Simulator& simulator, const Timing& timing) {
    std::vector<Timing> slipped;
    for (int index = 0; index < timing.size(); ++index) {
        for (const int slip : kSlips) slipped.push_back(timing.moved(index, slip));
    }
    prepareInOrder(simulator, slipped);

    std::vector<int> holes(timing.size());
    int allHoles = 0;
    int allStars = 0;
    for (std::size_t i = 0; i < slipped.size(); ++i) {
        const Outcome outcome = outcomeOf(simulator, slipped[i]);
        holes[i / std::size(kSlips)] += outcome.reachesHole();
        allHoles += outcome.reachesHole();
        allStars += outcome.wins(kAllStars);
    }
    const auto share = [](int count, std::size_t of) {
        return static_cast<float>(count) / static_cast<float>(of);
    };
    Forgiveness forgiveness{share(allHoles, slipped.size()), share(allStars, slipped.size())};
    for (const int count : holes) forgiveness.holeByInput.push_back(share(count, std::size(kSlips)));
    return forgiveness;
}

bool Answer::isBetterThan(const Answer& other) const {
    const auto rank = [](const Answer& answer) {
        const Forgiveness& shares = answer.forgiveness;
        const float inputCost = kCostOfInput * answer.timing.effort();
        return std::pair(shares.isEnough(), shares.hole + kWorthOfAllStars * shares.allStars - inputCost);
    };
    return rank(*this) > rank(other);
}

Answer polish(Simulator& simulator, Timing timing, int wantedStars) {
    while (std::optional<Timing> shorter = shorterWinner(simulator, timing, wantedStars)) timing = *shorter;

    Answer best{timing, measureForgiveness(simulator, timing)};
    for (int round = 0; round < kCentringRounds; ++round) {
        for (int index = 0; index < timing.size(); ++index)
            timing = centred(simulator, timing, index, wantedStars);
        Answer answer{timing, measureForgiveness(simulator, timing)};
        if (best.isBetterThan(answer) || best.timing == timing) break;
        best = std::move(answer);
    }
    return best;
}

}  // namespace vemo::solve
