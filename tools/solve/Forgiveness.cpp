/*
 * Measures how well a timing holds up when its inputs slip, and improves winning timings by that
 * measure. Slips come from seeded generators, so the same timing meets the same hands each time.
 * Timings are handed to the simulator in batches before their outcomes are asked for one by one.
 * Polishing first shortens a timing, then moves its inputs one at a time and keeps the best answer
 * measured on the way.
 */
#include "solve/Forgiveness.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>

namespace vemo::solve {

namespace {

constexpr Hand kHands[] = {kEvenHand, kLateHand};
constexpr int kEarliestSlip = std::min(kEvenHand.earliest, kLateHand.earliest);
constexpr int kLatestSlip = std::max(kEvenHand.latest, kLateHand.latest);

// Centring looks at moves of up to kReach frames, and judges each by the runs of both hands around it, as far
// as they slip.
constexpr int kReach = 9;
constexpr int kCentringRounds = 3;

// In shares of runs that reach the hole.
constexpr float kWorthOfAllStars = 0.4f;
constexpr float kCostOfInput = 0.04f;

// Slips and moves can push one input past another. Such timings are left out here, and outcomeOf
// gives them a default outcome without playing them.
void prepareInOrder(Simulator& simulator, std::vector<Timing> timings) {
    std::erase_if(timings, std::not_fn(&Timing::isInOrder));
    simulator.prepare(std::move(timings));
}

Outcome outcomeOf(Simulator& simulator, const Timing& timing) {
    return timing.isInOrder() ? Outcome(simulator.quickRun(timing)) : Outcome();
}

std::optional<Timing> shorterWinner(Simulator& simulator, const Timing& timing, int wantedStars) {
    std::vector<Timing> shorter;
    // The shortest beginnings come first and the first winner is taken. Five inputs give
    // beginnings of 1 to 4 inputs, then the timing without the pair that starts at index 1, 2 or
    // 3. Dropping the pair at 2, a lift and the next press, joins two holds into one.
    for (int index = 1; index < timing.size(); ++index)
        shorter.push_back(timing.before(timing.inputs[index]));
    for (int index = 1; index + 1 < timing.size(); ++index) shorter.push_back(timing.without(index, 2));
    simulator.prepare(shorter);
    const auto winner = std::ranges::find_if(
        shorter, [&](const Timing& candidate) { return simulator.quickRun(candidate).wins(wantedStars); });
    return winner == shorter.end() ? std::nullopt : std::optional(*winner);
}

std::vector<Timing> handsOf(const Timing& timing, const Hand& hand) {
    std::vector<Timing> hands;
    for (int run = 0; run < Forgiveness::kRuns; ++run)
        hands.push_back(timing.slipped(slipsOfHand(hand, run, timing.size())));
    return hands;
}

// How well the runs around a move of one input go in each hand, the slips nearest the middle of the hand's
// spread counting most.
int marginAround(Simulator& simulator, const Timing& timing, int index, int wantedStars) {
    int margin = 0;
    for (const Hand& hand : kHands) {
        for (int slip = hand.earliest; slip <= hand.latest; ++slip) {
            const Outcome outcome = outcomeOf(simulator, timing.moved(index, slip));
            // In the even hand a slip of -6 or 6 weighs 1 and no slip weighs 7; in the late hand
            // slips of 1 and 2 weigh most, 8. A hole adds twice the weight and a win once more, so
            // a winning run without slip adds 21 in the even hand.
            const int nearness = 1 + std::min(slip - hand.earliest, hand.latest - slip);
            margin += nearness * (2 * outcome.reachesHole() + outcome.wins(wantedStars));
        }
    }
    return margin;
}

Timing centred(Simulator& simulator, const Timing& timing, int index, int wantedStars) {
    const auto prepareMoves = [&](int earliest, int latest) {
        std::vector<Timing> moves;
        for (int frames = earliest; frames <= latest; ++frames) moves.push_back(timing.moved(index, frames));
        prepareInOrder(simulator, moves);
        return std::ranges::all_of(moves,
                                   [&](auto& move) { return outcomeOf(simulator, move).wins(wantedStars); });
    };
    // An input that wins at each slip from -6 to 9 frames is left where it is.
    if (prepareMoves(kEarliestSlip, kLatestSlip)) return timing;
    // Moves of up to 9 frames with slips of -6 to 9 around them reach from -15 to 18, so this one
    // batch covers what the loop below plays. Its result is not needed.
    prepareMoves(kEarliestSlip - kReach, kLatestSlip + kReach);

    Timing best = timing;
    int bestMargin = marginAround(simulator, timing, index, wantedStars);
    for (int frames = -kReach; frames <= kReach; ++frames) {
        const Timing move = timing.moved(index, frames);
        // A new place must win without any slip and be playable by a person, however good its
        // surroundings are.
        if (!move.isHumanlyPossible() || !simulator.quickRun(move).wins(wantedStars)) continue;
        const int margin = marginAround(simulator, move, index, wantedStars);
        // Ties keep the earlier choice, so an input moves only for a real gain.
        if (margin <= bestMargin) continue;
        best = move;
        bestMargin = margin;
    }
    return best;
}

}  // namespace

// The generator gives the same numbers everywhere; the standard distributions would not.
std::vector<int> slipsOfHand(const Hand& hand, int run, int inputs) {
    // Each run has its own seed: 1 to 60 for the even hand and 1001 to 1060 for the late one.
    // Slips are drawn in input order, so a longer timing gets the same ones for its first inputs.
    std::mt19937 random(hand.firstSeed + static_cast<unsigned>(run));
    const int span = hand.latest - hand.earliest;
    std::vector<int> slips;
    for (int input = 0; input < inputs; ++input) {
        int slip = hand.earliest;
        for (int draw = 0; draw < hand.draws; ++draw) {
            // The shares add up to the whole spread. The even hand has one draw of 13 choices, -6
            // to 6. The late hand spreads 15 over draws of 8 and 9 choices, 0 to 7 and 0 to 8,
            // which gives -6 to 9 with a mean of 1.5.
            const auto choices = static_cast<std::uint32_t>((span + draw) / hand.draws + 1);
            slip += static_cast<int>(random() % choices);
        }
        slips.push_back(slip);
    }
    return slips;
}

Forgiveness measureForgiveness(Simulator& simulator, const Timing& timing, const Hand& hand) {
    const std::vector<Timing> hands = handsOf(timing, hand);
    prepareInOrder(simulator, hands);

    int holes = 0;
    int allStars = 0;
    struct Tally {
        int runs = 0;
        int holes = 0;
    };
    std::vector<std::pair<Tally, Tally>> leans(timing.size());  // early, late
    for (int run = 0; run < Forgiveness::kRuns; ++run) {
        const Outcome outcome = outcomeOf(simulator, hands[run]);
        // Drawn again rather than kept from handsOf; the fixed seed makes them the very slips of
        // this run.
        const std::vector<int> slips = slipsOfHand(hand, run, timing.size());
        holes += outcome.reachesHole();
        allStars += outcome.wins(kAllStars);
        for (int input = 0; input < timing.size(); ++input) {
            const int slip = slips[input];
            // An input that came exactly on time says nothing about leaning either way.
            if (slip == 0) continue;
            Tally& tally = slip < 0 ? leans[input].first : leans[input].second;
            tally.runs += 1;
            tally.holes += outcome.reachesHole();
        }
    }
    // No runs count as a full share, so an input that never came early shows no weakness there.
    const auto share = [](int count, int of) {
        return of == 0 ? 1.0f : static_cast<float>(count) / static_cast<float>(of);
    };
    Forgiveness forgiveness{share(holes, Forgiveness::kRuns), share(allStars, Forgiveness::kRuns)};
    for (const auto& [early, late] : leans)
        forgiveness.holeByInput.push_back({share(early.holes, early.runs), share(late.holes, late.runs)});
    return forgiveness;
}

// Joining both hands in one batch lets their runs be prepared together before either hand is
// tallied.
Forgivenesses measureBothHands(Simulator& simulator, const Timing& timing) {
    std::vector<Timing> runs = handsOf(timing, kEvenHand);
    std::ranges::move(handsOf(timing, kLateHand), std::back_inserter(runs));
    prepareInOrder(simulator, std::move(runs));
    return {measureForgiveness(simulator, timing, kEvenHand),
            measureForgiveness(simulator, timing, kLateHand)};
}

bool Answer::isBetterThan(const Answer& other) const {
    const auto rank = [](const Answer& answer) {
        const Forgivenesses& shares = answer.forgiveness;
        const float inputCost = kCostOfInput * answer.timing.effort();
        // The pair compares isEnough first, so the score decides only between answers that agree
        // on it. Worst shares of 0.9 and 0.5 with effort 2 score 0.9 + 0.2 - 0.08 = 1.02, ahead of
        // 0.95 and 0.6 with effort 5, at 0.99.
        return std::pair(shares.isEnough(),
                         shares.worstHole() + kWorthOfAllStars * shares.worstAllStars() - inputCost);
    };
    return rank(*this) > rank(other);
}

// Shortening repeats until no shorter candidate wins, and it must end because each step drops an
// input. The timing passed in has to win already, since centring may hand an input back unmoved.
Answer polish(Simulator& simulator, Timing timing, int wantedStars) {
    while (std::optional<Timing> shorter = shorterWinner(simulator, timing, wantedStars)) timing = *shorter;

    Answer best{timing, measureBothHands(simulator, timing)};
    for (int round = 0; round < kCentringRounds; ++round) {
        // Each input is centred with the earlier ones already in their new places, so a further
        // round can still find something to move.
        for (int index = 0; index < timing.size(); ++index)
            timing = centred(simulator, timing, index, wantedStars);
        Answer answer{timing, measureBothHands(simulator, timing)};
        // Stops when a round made things worse or moved nothing; best then still holds the better
        // answer.
        if (best.isBetterThan(answer) || best.timing == timing) break;
        best = std::move(answer);
    }
    return best;
}

}  // namespace vemo::solve
