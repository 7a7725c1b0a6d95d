#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "assetc/audio/Notation.h"
#include "assetc/audio/Score.h"
#include "assetc/audio/ScoreLine.h"

namespace assetc {

struct Timing {
    double stepSeconds = 0;
    int barSteps = 0;  // 0 in an effect, which has no bars
    double swing = 0;  // share of a step by which every second one is late
};

using Chord = std::vector<int>;  // keys

// A stretch of music: a row for each voice that plays in it, over a run of chords.
// It points into the lines it was written from, to blame them, so they must outlive it.
class Section {
public:
    // A copy whose rows and chords each give way to the first line that writes them anew.
    Section variation() const;

    void writeRow(std::size_t voice, const ScoreLine& line, int barSteps);
    void writeChords(const ScoreLine& line, const std::vector<Chord>& chordOfEachStep);

    // Adds the notes at the end of the score, and lengthens it.
    void appendTo(Score& score, const Timing& timing) const;

private:
    template <class Item>
    struct Row {
        std::vector<Item> items;
        int steps = 0;
        bool inherited = false;
        const ScoreLine* lastLine = nullptr;

        void continueOn(const ScoreLine& line) {
            if (inherited) *this = {};
            lastLine = &line;
        }
    };

    struct WrittenStroke : Stroke {
        const ScoreLine* line;
    };

    int steps() const;
    void appendRow(Score& score, const Timing& timing, std::size_t voice) const;
    float keyOf(const Pitch& pitch, const Voice& voice, int step, const ScoreLine& line) const;

    std::map<std::size_t, Row<WrittenStroke>> rows_;
    Row<Chord> chords_;
};

}  // namespace assetc
