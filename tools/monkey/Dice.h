#pragma once

#include <iterator>
#include <random>

namespace vemo {

// Chance that leaves the game's own generator alone, and is the same for a seed with every library.
class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    std::size_t below(std::size_t count) { return generator_() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    float between(float low, float high) {
        return low +
               (high - low) * static_cast<float>(generator_()) / static_cast<float>(std::mt19937::max());
    }

    // There must be one at least.
    template <class Choices>
    auto& pick(Choices& choices) {
        return *std::next(std::begin(choices), static_cast<std::ptrdiff_t>(below(std::size(choices))));
    }

    // A row of a table, each as often as its `weight` says.
    template <class Row, std::size_t count>
    const Row& pickByWeight(const Row (&rows)[count]) {
        std::size_t total = 0;
        for (const Row& row : rows) total += row.weight;
        const Row* row = rows;
        for (std::size_t rest = below(total); rest >= row->weight; ++row) rest -= row->weight;
        return *row;
    }

private:
    std::mt19937 generator_;
};

}  // namespace vemo
