/*
 * Splits a line at blanks into words and hands them out through one cursor that moves only
 * forwards. word() alone advances it; the typed readers call it before they convert, so a word of
 * the wrong kind has been consumed all the same.
 */
#include "drive/Arguments.h"

#include <sstream>

#include "engine/Text.h"
#include "host/HostError.h"

namespace vemo {

Arguments::Arguments(const std::string& line) {
    std::istringstream stream(line);
    // "tap 10 20 # jump" gives three words, while "a#b" stays one word.
    for (std::string word; stream >> word && !word.starts_with('#');) words_.push_back(word);
}

std::string Arguments::word() {
    if (remaining() == 0) throw HostError("an argument is missing");
    return words_[next_++];
}

std::string Arguments::words(std::size_t spared) {
    // One word is taken before the check: "a b c" with 1 spared gives "a b".
    std::string text = word();
    while (remaining() > spared) text.append(" ").append(word());
    return text;
}

int Arguments::count() {
    const std::string text = word();
    const std::optional<int> number = engine::parseNumber<int>(text);
    if (!number || *number < 0) throw HostError('"' + text + "\" is not a count");
    return *number;
}

float Arguments::coordinate() {
    const std::string text = word();
    const std::optional<float> number = engine::parseNumber<float>(text);
    if (!number || std::abs(*number) > SurfaceSize::kLongestSide) {
        throw HostError('"' + text + "\" is not a coordinate");
    }
    return *number;
}

engine::Point Arguments::point() {
    // Braces evaluate from left to right, so x is read before y.
    return {coordinate(), coordinate()};
}

std::optional<engine::Point> Arguments::optionalPoint() {
    if (remaining() == 0) return std::nullopt;
    return point();
}

LevelId Arguments::level() {
    return {word(), count()};
}

}  // namespace vemo
