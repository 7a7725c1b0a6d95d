/*
 * Splits a text into lines, makes a few weighted random changes and joins the lines again. The
 * changes work on one list in turn, so a later one can alter what an earlier one added. None
 * removes a line, so dice.pick() has one to choose throughout.
 */
#include "fuzz/TextMutator.h"

#include <vector>

#include "engine/Text.h"
#include "monkey/Dice.h"

namespace vemo::fuzz {
namespace {

using Lines = std::vector<std::string>;

constexpr char kNumberCharacters[] = "-.0123456789";

// Each is tried with a minus too.
constexpr const char* kAwkwardNumbers[] = {
    "0",     "0",     "0",       "1e-45",   "1e-38", "1e-20", "1e-7", "0.001",      "0.1",        "0.5",
    "1",     "2",     "3",       "30",      "90",    "180",   "256",  "360",        "1000",       "4096",
    "16384", "99999", "1000000", "1000000", "1e7",   "nan",   "inf",  "2147483647", "2147483648",
};

void replaceNumber(Lines& lines, Dice& dice) {
    std::string& line = dice.pick(lines);
    const std::size_t digit = line.find_first_of(kNumberCharacters, dice.below(line.size() + 1));
    if (digit == std::string::npos) return;
    // Widens the character found to the whole number: in "position 300 250", a hit at index 10
    // gives first 9 and length 3, so 300 is replaced. With nothing else before the number, npos +
    // 1 wraps to 0.
    const std::size_t first = line.find_last_not_of(kNumberCharacters, digit) + 1;
    const std::size_t length = line.find_first_not_of(kNumberCharacters, digit) - first;
    line.replace(first, length, (dice.oneIn(4) ? "-" : "") + std::string(dice.pick(kAwkwardNumbers)));
}

// This is what puts two objects, or an object and the ball, in exactly one place.
void copyValues(Lines& lines, Dice& dice) {
    const std::string from = dice.pick(lines);
    std::string& to = dice.pick(lines);
    if (from.find(' ') == std::string::npos || to.find(' ') == std::string::npos) return;
    // The key stays and all after it is replaced: "finish 900 100" can become "finish 300 250".
    to.replace(to.find(' '), std::string::npos, from.substr(from.find(' ')));
}

void repeatLines(Lines& lines, Dice& dice) {
    const auto first = lines.begin() + static_cast<std::ptrdiff_t>(dice.below(lines.size()));
    const auto count = static_cast<std::ptrdiff_t>(1 + dice.below(12));
    // Copied first, because a vector cannot insert a range of its own elements.
    const Lines run(first, first + std::min(count, lines.end() - first));
    lines.insert(first, run.begin(), run.end());
}

void blankLine(Lines& lines, Dice& dice) {
    dice.pick(lines).clear();
}

struct Change {
    std::size_t weight;
    void (*make)(Lines&, Dice&);
};

constexpr Change kChanges[] = {{12, replaceNumber}, {3, copyValues}, {1, repeatLines}, {1, blankLine}};

}  // namespace

std::string mutateText(std::string_view text, unsigned seed) {
    Lines lines;
    while (!text.empty()) lines.emplace_back(engine::takeUntil(text, '\n'));
    if (lines.empty()) return {};

    Dice dice(seed);
    // Longer files get more changes: 20 lines get 1 to 8.
    for (std::size_t count = 1 + dice.below(3 + lines.size() / 4); count > 0; --count) {
        dice.pickByWeight(kChanges).make(lines, dice);
    }
    std::string changed;
    for (const std::string& line : lines) changed += line + '\n';
    return changed;
}

}  // namespace vemo::fuzz
