#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assetc/audio/ScoreLine.h"

// The words that rows and voices are written in. Whatever is misspelt fails the line it stands on.
namespace assetc {

struct Pitch {
    enum class Kind { Key, ChordNote, VoiceKey };

    Kind kind = Kind::Key;
    int value = 0;  // a key, or an index into the chord
    int slide = 0;  // semitones
};

// One word of a row: notes struck together, or a rest if there are none.
struct Stroke {
    std::vector<Pitch> pitches;
    int steps = 1;
    bool soft = false;
};

using Bar = std::vector<std::string>;

// The words after the line's first, cut at each `|`.
std::vector<Bar> readBars(const ScoreLine& line);

Stroke readStroke(const ScoreLine& line, std::string_view word);
int readKey(const ScoreLine& line, std::string_view word);
double readNumber(const ScoreLine& line, std::string_view word, double lowest, double highest);

}  // namespace assetc
