/*
 * Turns a word such as `pan=-0.5` into a change to one member of a voice. The word is split at its
 * equals sign; waves and keys have readers of their own, and other names are looked up in a table
 * that pairs each with a float member and its limits. A field set twice keeps the later value, and
 * unknown names are reported through the line.
 */
#include "assetc/audio/VoiceFields.h"

#include <string>
#include <utility>

#include "assetc/audio/Notation.h"

namespace assetc {
namespace {

struct NumberField {
    std::string_view name;
    float Voice::*member;
    double lowest;
    double highest;
};

// A new float field needs only a row here, since the lookup and the assignment both work from the
// table. The limits are handed to readNumber in the field's own unit.
constexpr NumberField kNumberFields[] = {
    {"width", &Voice::width, 0.05, 0.95},
    {"detune", &Voice::detune, 0, 12},
    {"overtone", &Voice::overtone, 0, 16},
    {"attack", &Voice::attack, 0.001, 4},
    {"decay", &Voice::decay, 0.001, 4},
    {"sustain", &Voice::sustain, 0, 1},
    {"release", &Voice::release, 0.001, 4},
    {"vibrato", &Voice::vibrato, 0, 12},
    {"bend", &Voice::bend, -36, 36},
    {"settle", &Voice::settle, 0.001, 4},
    {"cutoff", &Voice::cutoff, 50, 16000},
    {"flare", &Voice::flare, -4, 4},
    {"resonance", &Voice::resonance, 0.5, 20},
    {"level", &Voice::level, -60, 20},
    {"pan", &Voice::pan, -1, 1},
    {"echo", &Voice::echo, 0, 1},
    {"room", &Voice::room, 0, 1},
};

constexpr std::pair<std::string_view, Wave> kWaves[] = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"pulse", Wave::Pulse}, {"noise", Wave::Noise}};

Wave readWave(const ScoreLine& line, std::string_view word) {
    for (const auto& [name, wave] : kWaves) {
        if (name == word) return wave;
    }
    // fail must not return, as there is no wave to give back after it.
    line.fail("unknown wave '" + std::string(word) + "'");
}

const NumberField& findField(const ScoreLine& line, std::string_view name) {
    for (const NumberField& field : kNumberFields) {
        if (field.name == name) return field;
    }
    line.fail("a voice has no field '" + std::string(name) + "'");
}

}  // namespace

void setVoiceField(Voice& voice, const ScoreLine& line, std::string_view assignment) {
    // Only the first equals sign splits, so a later one stays in the value. An empty name, as in
    // `=5`, gets as far as findField and fails there.
    const std::size_t equals = assignment.find('=');
    if (equals == assignment.npos) line.fail("'" + std::string(assignment) + "' is not field=value");
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);
    if (name == "wave") {
        voice.wave = readWave(line, value);
    } else if (name == "key") {
        voice.key = static_cast<float>(readKey(line, value));
    } else {
        const NumberField& field = findField(line, name);
        voice.*field.member = static_cast<float>(readNumber(line, value, field.lowest, field.highest));
    }
}

}  // namespace assetc
