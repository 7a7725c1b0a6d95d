/*
 * Turns the words of a score line into bars, strokes, keys and numbers. A row is first cut into
 * bars of plain words, which readStroke then takes apart into pitches, with readKey at the bottom.
 * Errors leave through ScoreLine::fail, which does not return, so results need no checking.
 */
#include "assetc/audio/Notation.h"

#include <charconv>
#include <ranges>
#include <sstream>

namespace assetc {
namespace {

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool takeLast(std::string_view& word, char mark) {
    const bool found = word.ends_with(mark);
    if (found) word.remove_suffix(1);
    return found;
}

// "3" is index 2 of the chord, while "0" goes on to readKey and fails there. "C4>G4" is key 60
// with a slide of 7.
Pitch readPitch(const ScoreLine& line, std::string_view word) {
    if (word == "x") return {Pitch::Kind::VoiceKey};
    if (word.size() == 1 && isDigit(word[0]) && word != "0") return {Pitch::Kind::ChordNote, word[0] - '1'};
    const std::size_t arrow = word.find('>');
    const int key = readKey(line, word.substr(0, arrow));
    return {Pitch::Kind::Key, key, arrow == word.npos ? 0 : readKey(line, word.substr(arrow + 1)) - key};
}

}  // namespace

std::vector<Bar> readBars(const ScoreLine& line) {
    // The first bar is there before any word, so back() has something to return. A `|` at the end
    // leaves an empty last bar.
    std::vector<Bar> bars(line.words.size() > 1 ? 1 : 0);
    for (const std::string& word : line.words | std::views::drop(1)) {
        if (word == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(word);
        }
    }
    return bars;
}

Stroke readStroke(const ScoreLine& line, std::string_view word) {
    if (word.find_first_not_of('.') == word.npos) return {.steps = static_cast<int>(word.size())};
    // The question mark must come off first because it stands last: "C4--?" is a soft note of
    // three steps, while "C4?--" fails as a note.
    Stroke stroke{.soft = takeLast(word, '?')};
    while (takeLast(word, '-')) ++stroke.steps;
    if (word.empty()) line.fail("a dash or question mark must follow a note");
    for (const auto pitch : word | std::views::split('+')) {
        stroke.pitches.push_back(readPitch(line, {pitch.begin(), pitch.end()}));
    }
    return stroke;
}

// A letter's place in kOctave is its semitone, with spaces for the black keys. "F#3" is 12 * 4 + 5
// + 1 = 54.
int readKey(const ScoreLine& line, std::string_view word) {
    constexpr std::string_view kOctave = "C D EF G A B";
    const std::size_t letter = word.size() < 2 ? word.npos : kOctave.find(word.front());
    if (letter != word.npos && isDigit(word.back())) {
        const int natural = 12 * (word.back() - '0' + 1) + static_cast<int>(letter);
        const std::string_view accidental = word.substr(1, word.size() - 2);
        if (accidental.empty()) return natural;
        if (accidental == "#") return natural + 1;
        if (accidental == "b") return natural - 1;
    }
    line.fail("'" + std::string(word) + "' is not a note");
}

double readNumber(const ScoreLine& line, std::string_view word, double lowest, double highest) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The end check turns down "3x", and "nan" fails the range comparisons.
    if (error == std::errc() && end == word.data() + word.size() && number >= lowest && number <= highest) {
        return number;
    }
    std::ostringstream complaint;
    complaint << "'" << word << "' is not a number from " << lowest << " to " << highest;
    line.fail(complaint.str());
}

}  // namespace assetc
