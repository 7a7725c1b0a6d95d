#include "assetc/audio/NotePlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetc {
namespace {

/// Pitch, filter and envelope move slowly, so they are worked out once a block.
constexpr std::size_t kBlockSamples = 32;

constexpr float kVibratoHertz = 5.2f;
constexpr float kVibratoOnsetSeconds = 0.45f;
constexpr float kOvertoneHeight = 0.4f;
constexpr float kOvertoneDecayShare = 0.35f;
constexpr float kTwinHeight = 0.6f;

float toHertz(float key) {
    constexpr float kConcertKey = 69;
    constexpr float kConcertHertz = 440;
    return kConcertHertz * std::exp2((key - kConcertKey) / 12);
}

/// Like a singer's, it only blooms on a held note.
float vibratoAt(float seconds) {
    const float bloom = std::min(seconds / kVibratoOnsetSeconds, 1.f);
    return bloom * bloom * std::sin(2 * std::numbers::pi_v<float> * kVibratoHertz * seconds);
}

}  // namespace

NotePlayer::NotePlayer(const Voice& voice, const Note& note, unsigned noiseSeed)
    : voice(voice), note(note), main(voice.wave, voice.width, noiseSeed), twin(voice.wave, voice.width) {}

std::vector<float> NotePlayer::play() {
    const std::size_t blocks = toSamples(note.duration + voice.release) / kBlockSamples + 1;
    std::vector<float> samples(blocks * kBlockSamples);
    float height = 0;
    for (std::size_t start = 0; start < samples.size(); start += kBlockSamples) {
        const float blockEnd = static_cast<float>(start + kBlockSamples) / kSampleRate;
        const float rise = (envelopeAt(blockEnd) - height) / kBlockSamples;
        tuneFor(blockEnd);
        for (std::size_t i = start; i < start + kBlockSamples; ++i) {
            height += rise;
            samples[i] = height * nextSample();
        }
    }
    return samples;
}

float NotePlayer::envelopeAt(float seconds) const {
    const float rise = std::min(seconds / voice.attack, 1.f);
    const float fall = std::exp(-std::max(seconds - voice.attack, 0.f) / voice.decay);
    const float fade = std::clamp(1 - (seconds - note.duration) / voice.release, 0.f, 1.f);
    return note.strength * rise * std::lerp(voice.sustain, 1.f, fall) * fade * fade;
}

void NotePlayer::tuneFor(float seconds) {
    const float unsettled = std::exp(-seconds / voice.settle);
    const float key = note.key + note.slide * std::min(seconds / note.duration, 1.f) +
                      voice.bend * unsettled + voice.vibrato * vibratoAt(seconds);
    const float hertz = toHertz(key);
    main.tune(toHertz(key - voice.detune / 2));
    twin.tune(toHertz(key + voice.detune / 2));
    overtone.tune(hertz * voice.overtone);
    overtoneHeight = kOvertoneHeight * std::exp(-seconds / (kOvertoneDecayShare * voice.decay));
    filter.tune(voice.wave == Wave::Noise ? hertz : voice.cutoff * std::exp2(voice.flare * unsettled),
                voice.resonance);
}

float NotePlayer::nextSample() {
    float sample = main.next();
    if (voice.wave == Wave::Noise) return filter.next(sample).band;
    if (voice.detune != 0) sample += kTwinHeight * twin.next();
    if (voice.overtone != 0) sample += overtoneHeight * overtone.next();
    return filter.next(sample).low;
}

}  // namespace assetc
