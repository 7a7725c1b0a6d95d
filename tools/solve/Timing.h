#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace vemo::solve {

// What a player does in one run of a level.
struct Timing {
    // A person cannot be asked for a shorter press, or a shorter gap between two, or between the level's
    // start and the tap.
    static constexpr int kShortestSpan = 6;
    // Half a second to see the level before the tap.
    static constexpr int kUsualTap = 30;
    static constexpr int kLastFrame = 3600;
    static constexpr float kFramesPerInput = 120;

    // Frames since the level's fade ended: the tap that releases the ball, then presses and lifts by turns.
    std::vector<int> inputs{kUsualTap};

    // "30 45-80 120-" taps at 30, holds from 45 to 80 and from 120 on. Throws a HostError for other text.
    static Timing parse(const std::string& text);
    std::string text() const;

    auto operator<=>(const Timing&) const = default;

    int size() const { return static_cast<int>(inputs.size()); }
    int tap() const { return inputs.front(); }
    // In inputs. Waiting counts too, or a search would let the ball go round and round between them.
    float effort() const {
        return static_cast<float>(size()) + static_cast<float>(inputs.back()) / kFramesPerInput;
    }
    bool isInOrder() const;
    bool isHumanlyPossible() const;

    // Each gives a changed copy.
    Timing moved(int index, int frames) const;
    Timing movedFrom(int index, int frames) const;
    // As a hand plays it: input i comes slips[i] frames late, or early if that is below 0. A hand that
    // presses and lifts keeps their order however early or late it is, so each input still comes at least a
    // frame after the one before it, and the tap no earlier than the first frame.
    Timing slipped(const std::vector<int>& slips) const;
    Timing without(int index, int count) const;
    Timing with(int frame) const;
    Timing before(int frame) const;
};

}  // namespace vemo::solve
