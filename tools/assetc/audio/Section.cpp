/*
 * Stores the rows and chords of a section as written and turns them into timed notes on request.
 * Writing comes first and checks bar lengths. appendTo then repeats the rows to a common length,
 * resolves each pitch against the voice or the chord of that step, and moves the score's end
 * along. Strokes carry a pointer to their line, so faults found that late still name the right
 * place.
 */
#include "assetc/audio/Section.h"

#include <algorithm>
#include <string>

namespace assetc {
namespace {

constexpr float kSoftStrength = 0.5f;

// Swing delays odd steps and leaves even ones in place: with a swing of 0.5 and steps of 0.1 s,
// step 3 starts at 0.35 s instead of 0.3.
double secondsAt(int step, const Timing& timing) {
    return (step + step % 2 * timing.swing) * timing.stepSeconds;
}

void requireToFill(int rowSteps, int sectionSteps, const ScoreLine* line) {
    // The zero test avoids a division by zero and lets a section without chords pass. A row of 16
    // fills 64 steps, one of 24 does not.
    if (rowSteps == 0 || sectionSteps % rowSteps == 0) return;
    line->fail("a row of " + std::to_string(rowSteps) + " steps cannot repeat to fill a section of " +
               std::to_string(sectionSteps));
}

}  // namespace

// The flags are set in the copy alone, so the base still plays as it was written.
Section Section::variation() const {
    Section copy = *this;
    copy.chords_.inherited = true;
    for (auto& [voice, row] : copy.rows_) row.inherited = true;
    return copy;
}

void Section::writeRow(std::size_t voice, const ScoreLine& line, int barSteps) {
    Row<WrittenStroke>& row = rows_[voice];
    row.continueOn(line);
    int barNumber = 0;
    for (const Bar& bar : readBars(line)) {
        ++barNumber;
        int filled = 0;
        for (const std::string& word : bar) {
            row.items.push_back({readStroke(line, word), &line});
            filled += row.items.back().steps;
        }
        // A note cannot be held across a `|`, as its steps all count towards the bar it starts in.
        // Effects pass zero and skip the check.
        if (barSteps != 0 && filled != barSteps) {
            line.fail("bar " + std::to_string(barNumber) + " has " + std::to_string(filled) + " steps, not " +
                      std::to_string(barSteps));
        }
        row.steps += filled;
    }
}

void Section::writeChords(const ScoreLine& line, const std::vector<Chord>& chordOfEachStep) {
    chords_.continueOn(line);
    chords_.items.insert(chords_.items.end(), chordOfEachStep.begin(), chordOfEachStep.end());
    // There is one chord for each step, so an index into the items is a step number.
    chords_.steps = static_cast<int>(chords_.items.size());
}

void Section::appendTo(Score& score, const Timing& timing) const {
    requireToFill(chords_.steps, steps(), chords_.lastLine);
    for (const auto& [voice, row] : rows_) {
        // A row without steps has no strokes to cycle through.
        if (row.steps > 0) appendRow(score, timing, voice);
    }
    // Must follow the rows, whose notes start relative to the old end of the score.
    score.seconds += steps() * timing.stepSeconds;
}

int Section::steps() const {
    int longest = chords_.steps;
    for (const auto& [voice, row] : rows_) longest = std::max(longest, row.steps);
    return longest;
}

void Section::appendRow(Score& score, const Timing& timing, std::size_t voice) const {
    const Row<WrittenStroke>& row = rows_.at(voice);
    // In an effect a row plays once and stops at its own length. In a section, shorter rows repeat
    // until the longest part ends.
    const int end = timing.barSteps == 0 ? row.steps : steps();
    requireToFill(row.steps, end, row.lastLine);
    for (int step = 0, index = 0; step < end; ++index) {
        const WrittenStroke& stroke = row.items[index % row.items.size()];
        const double start = secondsAt(step, timing);
        for (const Pitch& pitch : stroke.pitches) {
            score.notes.push_back({
                .voice = voice,
                .start = score.seconds + start,
                .duration = static_cast<float>(secondsAt(step + stroke.steps, timing) - start),
                .key = keyOf(pitch, score.voices[voice], step, *stroke.line),
                .slide = static_cast<float>(pitch.slide),
                .strength = stroke.soft ? kSoftStrength : 1,
            });
        }
        step += stroke.steps;
    }
}

float Section::keyOf(const Pitch& pitch, const Voice& voice, int step, const ScoreLine& line) const {
    if (pitch.kind == Pitch::Kind::VoiceKey) return voice.key;
    if (pitch.kind == Pitch::Kind::Key) return static_cast<float>(pitch.value);
    if (chords_.steps == 0) line.fail("the row plays notes of a chord, but its section has no chords");
    // The chord is chosen by the step in the section, not in the row, so a repeated row follows
    // the changing chords.
    const Chord& chord = chords_.items[step % chords_.steps];
    if (pitch.value >= std::ssize(chord)) line.fail("a chord has no note " + std::to_string(pitch.value + 1));
    return static_cast<float>(chord[pitch.value]);
}

}  // namespace assetc
