/*
 * Renders one note in blocks. For each block, play works out the envelope at the block's end,
 * retunes the oscillators and the filter for that moment, then draws samples while the height
 * moves there in even steps. Phases and filter states run on from block to block, so a player is
 * good for one play. It holds references, so the voice and the note must outlive it.
 */
#include "assetc/audio/NotePlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetc {
namespace {

// Pitch, filter and envelope move slowly, so they are worked out once a block.
constexpr std::size_t kBlockSamples = 32;

constexpr float kVibratoHertz = 5.2f;
constexpr float kVibratoOnsetSeconds = 0.45f;
constexpr float kOvertoneHeight = 0.4f;
constexpr float kOvertoneDecayShare = 0.35f;
constexpr float kTwinHeight = 0.6f;

// Twelve keys double the frequency: key 81 gives 880 Hz.
float toHertz(float key) {
    constexpr float kConcertKey = 69;
    constexpr float kConcertHertz = 440;
    return kConcertHertz * std::exp2((key - kConcertKey) / 12);
}

// Like a singer's, it only blooms on a held note.
float vibratoAt(float seconds) {
    // Squared, the depth is still a quarter halfway through the onset.
    const float bloom = std::min(seconds / kVibratoOnsetSeconds, 1.f);
    return bloom * bloom * std::sin(2 * std::numbers::pi_v<float> * kVibratoHertz * seconds);
}

}  // namespace

NotePlayer::NotePlayer(const Voice& voice, const Note& note, unsigned noiseSeed)
    : voice_(voice),
      note_(note),
      main_(voice_.wave, voice_.width, noiseSeed),
      twin_(voice_.wave, voice_.width) {}

std::vector<float> NotePlayer::play() {
    // The extra block carries the end past the release, where the envelope has reached zero.
    const std::size_t blocks = toSamples(note_.duration + voice_.release) / kBlockSamples + 1;
    std::vector<float> samples(blocks * kBlockSamples);
    float height = 0;
    for (std::size_t start = 0; start < samples.size(); start += kBlockSamples) {
        const float blockEnd = static_cast<float>(start + kBlockSamples) / kSampleRate;
        // An even ramp avoids the clicks that a jump in height between blocks would make.
        const float rise = (envelopeAt(blockEnd) - height) / kBlockSamples;
        tuneFor(blockEnd);
        for (std::size_t i = start; i < start + kBlockSamples; ++i) {
            height += rise;
            samples[i] = height * nextSample();
        }
    }
    return samples;
}

// The fall is 1 until the attack ends, then sinks towards the sustain. The fade stays clamped at 1
// until the note's end, and halfway through the release its square leaves a quarter.
float NotePlayer::envelopeAt(float seconds) const {
    const float rise = std::min(seconds / voice_.attack, 1.f);
    const float fall = std::exp(-std::max(seconds - voice_.attack, 0.f) / voice_.decay);
    const float fade = std::clamp(1 - (seconds - note_.duration) / voice_.release, 0.f, 1.f);
    return note_.strength * rise * std::lerp(voice_.sustain, 1.f, fall) * fade * fade;
}

void NotePlayer::tuneFor(float seconds) {
    const float unsettled = std::exp(-seconds / voice_.settle);
    const float key = note_.key + note_.slide * std::min(seconds / note_.duration, 1.f) +
                      voice_.bend * unsettled + voice_.vibrato * vibratoAt(seconds);
    const float hertz = toHertz(key);
    // The detune is split evenly so that the pair stays centred on the key: at 0.2, one lies 0.1
    // below and the other 0.1 above.
    main_.tune(toHertz(key - voice_.detune / 2));
    twin_.tune(toHertz(key + voice_.detune / 2));
    overtone_.tune(hertz * voice_.overtone);
    overtoneHeight_ = kOvertoneHeight * std::exp(-seconds / (kOvertoneDecayShare * voice_.decay));
    // A flare of 2 starts the cutoff near four times its resting value.
    filter_.tune(voice_.wave == Wave::Noise ? hertz : voice_.cutoff * std::exp2(voice_.flare * unsettled),
                 voice_.resonance);
}

float NotePlayer::nextSample() {
    float sample = main_.next();
    // Noise gets its pitch from the band output and leaves before the twin and the overtone.
    if (voice_.wave == Wave::Noise) return filter_.next(sample).band;
    if (voice_.detune != 0) sample += kTwinHeight * twin_.next();
    if (voice_.overtone != 0) sample += overtoneHeight_ * overtone_.next();
    return filter_.next(sample).low;
}

}  // namespace assetc
