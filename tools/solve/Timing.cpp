/*
 * Converts timings to and from text, checks them, and makes changed copies. The editing methods do
 * not check what they produce, so a caller has to ask isInOrder() or isHumanlyPossible() about the
 * result; the two are one test with different least gaps.
 */
#include "solve/Timing.h"

#include <algorithm>
#include <regex>

#include "host/HostError.h"

namespace vemo::solve {

namespace {

// The first gap is the one before the tap, from the end of the fade.
bool areApart(const std::vector<int>& frames, int least) {
    // With a least gap of 0, equal frames pass and only falling ones are too close.
    const auto tooClose = [least](int first, int second) { return second - first < least; };
    return !frames.empty() && frames.front() >= least && frames.back() <= Timing::kLastFrame &&
           std::ranges::adjacent_find(frames, tooClose) == frames.end();
}

}  // namespace

Timing Timing::parse(const std::string& text) {
    // Only the last press may lack its lift. Four digits at most keep stoi() within range.
    const std::regex form(R"( *\d{1,4}( +\d{1,4}-\d{1,4})*( +\d{1,4}-)? *)");
    const std::regex number(R"(\d+)");
    // Starts without the default tap, so text of the wrong form leaves it empty and fails the same
    // check as frames out of order.
    Timing timing{{}};
    if (std::regex_match(text, form)) {
        for (std::sregex_iterator next(text.begin(), text.end(), number), end; next != end; ++next) {
            timing.inputs.push_back(std::stoi(next->str()));
        }
    }
    if (!timing.isInOrder()) throw HostError('"' + text + "\" is not a rising timing such as 30 45-80 120-");
    return timing;
}

std::string Timing::text() const {
    std::string text = std::to_string(tap());
    for (int i = 1; i < size(); ++i) {
        const std::string frame = std::to_string(inputs[i]);
        // Odd places are presses and even ones lifts, so 30, 45, 80 and 120 give "30 45-80 120-".
        text += i % 2 == 1 ? ' ' + frame + '-' : frame;
    }
    return text;
}

bool Timing::isInOrder() const {
    return areApart(inputs, 0);
}

bool Timing::isHumanlyPossible() const {
    return areApart(inputs, kShortestSpan);
}

Timing Timing::moved(int index, int frames) const {
    Timing copy = *this;
    copy.inputs[index] += frames;
    return copy;
}

Timing Timing::movedFrom(int index, int frames) const {
    Timing copy = *this;
    // Shifts the rest along too, so only the gap before index changes.
    for (int i = index; i < size(); ++i) copy.inputs[i] += frames;
    return copy;
}

Timing Timing::slipped(const std::vector<int>& slips) const {
    Timing copy = *this;
    int earliest = 0;
    for (int i = 0; i < size(); ++i) {
        // Inputs 30, 45 and 47 with slips 0, 5 and 0 give 30, 50 and 51: the lift is pushed behind
        // the late press. Too few slips make at() throw.
        copy.inputs[i] = std::max(inputs[i] + slips.at(i), earliest);
        earliest = copy.inputs[i] + 1;
    }
    return copy;
}

Timing Timing::without(int index, int count) const {
    Timing copy = *this;
    copy.inputs.erase(copy.inputs.begin() + index, copy.inputs.begin() + std::min(index + count, size()));
    return copy;
}

Timing Timing::with(int frame) const {
    Timing copy = *this;
    // Inputs after the new one swap roles, presses becoming lifts and lifts presses.
    copy.inputs.insert(std::ranges::upper_bound(copy.inputs, frame), frame);
    return copy;
}

Timing Timing::before(int frame) const {
    Timing copy = *this;
    // A frame at or before the tap leaves no inputs, and tap() and effort() must not be called on
    // that.
    std::erase_if(copy.inputs, [frame](int input) { return input >= frame; });
    return copy;
}

}  // namespace vemo::solve
