/*
 * Builds a Score in one pass over the lines, choosing a method by each line's first word. Names
 * are looked up as they are met, so voices, chords and sections must be defined above the lines
 * that use them. Rows and chords gather in the current section, and become notes when `loop` names
 * that section or, for an effect, once all lines are read. The finished score is checked for notes
 * at the end.
 */
#include "assetc/audio/ScoreReader.h"

#include <map>
#include <ranges>
#include <string>

#include "assetc/SourceError.h"
#include "assetc/audio/Notation.h"
#include "assetc/audio/Section.h"
#include "assetc/audio/VoiceFields.h"

namespace assetc {
namespace {

// The count leaves out the keyword itself.
void requireValues(const ScoreLine& line, std::size_t count) {
    if (line.words.size() == count + 1) return;
    line.fail("'" + line.words[0] + "' takes " + std::to_string(count) + (count == 1 ? " value" : " values"));
}

double onlyNumber(const ScoreLine& line, double lowest, double highest) {
    requireValues(line, 1);
    return readNumber(line, line.words[1], lowest, highest);
}

int readCount(const ScoreLine& line, const std::string& word) {
    // Both ends are allowed. 2.5 passes the range but fails the comparison below.
    const double count = readNumber(line, word, 1, 16);
    if (count != static_cast<int>(count)) line.fail("'" + word + "' is not a whole number");
    return static_cast<int>(count);
}

// The things of one kind that a score gives names to.
template <class Thing>
class Glossary {
public:
    explicit Glossary(std::string kind) : kind_(std::move(kind)) {}

    // Under the name that follows the line's first word.
    Thing& define(const ScoreLine& line, Thing thing) {
        if (line.words.size() < 2) line.fail("a " + kind_ + " needs a name");
        // A map does not move its entries when others are added, so the reference returned here
        // stays good. section_ and readChord rely on that.
        const auto [entry, isNew] = things_.emplace(line.words[1], std::move(thing));
        if (!isNew) line.fail("there is already a " + kind_ + " '" + line.words[1] + "'");
        return entry->second;
    }

    const Thing& find(const ScoreLine& line, const std::string& name) const {
        const auto entry = things_.find(name);
        if (entry == things_.end()) line.fail("unknown " + kind_ + " '" + name + "'");
        return entry->second;
    }

private:
    std::string kind_;
    std::map<std::string, Thing> things_;
};

// Holds the state of one score, so a new score needs a new reader.
class ScoreReader {
public:
    Score read(const std::vector<ScoreLine>& lines) {
        for (const ScoreLine& line : lines) readLine(line);
        // Without a `loop`, the rows written outside any section are played once. If there are
        // none, no notes come out and readScore complains.
        if (!score_.loops) effect_.appendTo(score_, timing_);
        // Worked out last because `echo` may stand above the line that sets the step. Three steps
        // of 0.1 s give 0.3 s.
        score_.echoSeconds = echoSteps_ * timing_.stepSeconds;
        return score_;
    }

private:
    void readLine(const ScoreLine& line) {
        static const std::map<std::string, void (ScoreReader::*)(const ScoreLine&)> kKeywords = {
            {"tempo", &ScoreReader::readTempo},     {"meter", &ScoreReader::readMeter},
            {"step", &ScoreReader::readStep},       {"swing", &ScoreReader::readSwing},
            {"echo", &ScoreReader::readEcho},       {"room", &ScoreReader::readRoom},
            {"voice", &ScoreReader::readVoice},     {"loudness", &ScoreReader::readLoudness},
            {"chord", &ScoreReader::readChord},     {"chords", &ScoreReader::readChords},
            {"section", &ScoreReader::readSection}, {"loop", &ScoreReader::readLoop},
        };
        // readLoop sets the flag, so whatever line follows it ends up here.
        if (score_.loops) line.fail("'loop' must be the last line");
        // A first word that is no keyword is taken for a voice's name, so a misspelt keyword is
        // reported as an unknown voice. A voice that shares its name with a keyword cannot have
        // rows, as the keyword wins.
        const auto keyword = kKeywords.find(line.words[0]);
        (this->*(keyword == kKeywords.end() ? &ScoreReader::readRow : keyword->second))(line);
    }

    void readTempo(const ScoreLine& line) { beatSeconds_ = 60 / onlyNumber(line, 20, 400); }
    // Zero steps to a bar marks an effect: its rows have no bar length to keep, and sections are
    // refused.
    void readStep(const ScoreLine& line) { setTime(line, onlyNumber(line, 0.005, 2), 0); }
    void readSwing(const ScoreLine& line) { timing_.swing = onlyNumber(line, 0, 0.5); }
    void readRoom(const ScoreLine& line) {
        score_.roomSeconds = static_cast<float>(onlyNumber(line, 0.1, 4));
    }

    void readLoudness(const ScoreLine& line) {
        score_.loudness = static_cast<float>(onlyNumber(line, -60, 0));
        score_.loudnessLine = line.number;
    }

    void readMeter(const ScoreLine& line) {
        requireValues(line, 2);
        // Zero means that no tempo has been read, since a tempo that was accepted gives a positive
        // beat.
        if (beatSeconds_ == 0) line.fail("'tempo' must come before 'meter'");
        const int beatSteps = readCount(line, line.words[2]);
        // At tempo 120 a beat lasts 0.5 s, so "meter 4 4" makes steps of 0.125 s and bars of 16.
        setTime(line, beatSeconds_ / beatSteps, readCount(line, line.words[1]) * beatSteps);
    }

    void setTime(const ScoreLine& line, double stepSeconds, int barSteps) {
        // A step length is positive once set, so zero stands for not yet set.
        if (timing_.stepSeconds != 0) line.fail("a score has one 'meter' or one 'step'");
        timing_.stepSeconds = stepSeconds;
        timing_.barSteps = barSteps;
    }

    void readEcho(const ScoreLine& line) {
        requireValues(line, 2);
        echoSteps_ = readCount(line, line.words[1]);
        score_.echoFeedback = static_cast<float>(readNumber(line, line.words[2], 0, 0.7));
    }

    void readVoice(const ScoreLine& line) {
        // The word after the name is a base voice unless it contains `=`. The base is copied, so
        // the new voice's fields do not touch it.
        const bool hasBase = line.words.size() > 2 && line.words[2].find('=') == std::string::npos;
        Voice voice = hasBase ? score_.voices[voices_.find(line, line.words[2])] : Voice();
        for (const std::string& word : line.words | std::views::drop(hasBase ? 3 : 2)) {
            setVoiceField(voice, line, word);
        }
        // The size before push_back is the index that the new voice is about to take, so these two
        // lines must keep their order.
        voices_.define(line, score_.voices.size());
        score_.voices.push_back(voice);
    }

    void readChord(const ScoreLine& line) {
        // The name is claimed first and the keys are added through the reference. Their order
        // matters, as a row's digits count from the first key.
        Chord& chord = chords_.define(line, {});
        for (const std::string& word : line.words | std::views::drop(2)) chord.push_back(readKey(line, word));
    }

    void readSection(const ScoreLine& line) {
        // This also turns away sections in a score with `step`, whose bars have zero steps.
        if (timing_.barSteps == 0) line.fail("'meter' must come before the first section");
        if (line.words.size() > 3) line.fail("a section has a name and at most one base");
        const bool hasBase = line.words.size() == 3;
        // The variation is made before the new name is defined, so a section cannot be its own
        // base. From here on, rows and chords go to the new section.
        section_ =
            &sections_.define(line, hasBase ? sections_.find(line, line.words[2]).variation() : Section());
    }

    void readChords(const ScoreLine& line) {
        if (section_ == &effect_) line.fail("chords belong in a section");
        std::vector<Chord> chordOfEachStep;
        for (const Bar& bar : readBars(line)) {
            // The empty test comes first, as it guards the remainder against a division by zero. A
            // bar of 16 steps takes 1, 2, 4, 8 or 16 chords, and with two of them each is repeated
            // for 8 steps.
            if (bar.empty() || timing_.barSteps % bar.size() != 0)
                line.fail("chords must share a bar evenly");
            for (const std::string& name : bar) {
                chordOfEachStep.insert(chordOfEachStep.end(), timing_.barSteps / bar.size(),
                                       chords_.find(line, name));
            }
        }
        section_->writeChords(line, chordOfEachStep);
    }

    void readRow(const ScoreLine& line) {
        const std::size_t voice = voices_.find(line, line.words[0]);
        // True once `step` has been read. With a meter instead, a row must wait for its first
        // section.
        const bool isEffect = timing_.stepSeconds != 0 && timing_.barSteps == 0;
        if (section_ == &effect_ && !isEffect) line.fail("a row needs a 'section' or a 'step' before it");
        section_->writeRow(voice, line, timing_.barSteps);
    }

    void readLoop(const ScoreLine& line) {
        // Sections are appended in the order named, and a name given twice is played twice. Timing
        // is final here because no line may follow.
        for (const std::string& name : line.words | std::views::drop(1)) {
            sections_.find(line, name).appendTo(score_, timing_);
        }
        score_.loops = true;
    }

    Score score_;
    Timing timing_;
    double beatSeconds_ = 0;
    int echoSteps_ = 3;
    Glossary<std::size_t> voices_{"voice"};
    Glossary<Chord> chords_{"chord"};
    Glossary<Section> sections_{"section"};
    Section effect_;
    Section* section_ = &effect_;  // where rows are being written
};

}  // namespace

Score readScore(const std::filesystem::path& file) {
    const std::vector<ScoreLine> lines = readScoreLines(file);
    // Comes first because the check further down needs a last line to blame.
    if (lines.empty()) throw SourceError(file, 1, "the score is empty");
    // Sections keep pointers to these lines for later complaints, so `lines` must outlive the
    // reader.
    Score score = ScoreReader().read(lines);
    if (score.notes.empty()) lines.back().fail("the score plays no note; a track must end with 'loop'");
    return score;
}

}  // namespace assetc
