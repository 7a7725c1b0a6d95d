/*
 * Renders the notes of a score into one stereo mix, then finishes it either as a loop or as an
 * effect that fades out. The dry sound and two mono send buses fill up side by side, and echo and
 * room are added once all notes are in. The finishing steps work in place and depend on their
 * order. Rumble goes first, so that it neither counts towards the loudness nor leaves a jolt at a
 * loop's seam. Loudness is set before an effect's tail is cut, because the cut compares samples
 * with an absolute level.
 */
#include "assetc/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "assetc/audio/Filter.h"
#include "assetc/audio/NotePlayer.h"
#include "assetc/audio/Space.h"

namespace assetc {
namespace {

constexpr double kRingSeconds = 8;      // time left after the last bar for releases, echo and room
constexpr double kMomentSeconds = 0.1;  // about what the ear sums into one loudness
constexpr double kFadeOutSeconds = 0.03;
constexpr float kRumbleHertz = 25;
constexpr float kInaudibleDecibels = -54;

Sound mixVoices(const Score& score) {
    Sound mix(toSamples(score.seconds + kRingSeconds));
    std::vector<float> toEcho(mix.length());
    std::vector<float> toRoom(mix.length());
    // Default-seeded, so each run draws the same seeds. Every note takes one in score order, so
    // inserting a note shifts the seeds of those after it.
    std::mt19937 noiseSeeds;
    for (const Note& note : score.notes) {
        const Voice& voice = score.voices[note.voice];
        const std::vector<float> samples = NotePlayer(voice, note, noiseSeeds()).play();
        const auto send = [&](std::span<float> bus, float share) {
            if (share > 0) mixInto(bus.subspan(toSamples(note.start)), samples, share * toGain(voice.level));
        };
        // Turns pan -1 to 1 into an angle from 0 to a quarter turn, so the squares of the two
        // gains add up to 1: pan 0 gives about 0.707 on both sides.
        const float bearing = (voice.pan + 1) * std::numbers::pi_v<float> / 4;
        send(mix.left, std::cos(bearing));
        send(mix.right, std::sin(bearing));
        send(toEcho, voice.echo);
        send(toRoom, voice.room);
    }
    addEcho(mix, toEcho, score.echoSeconds, score.echoFeedback);
    addRoom(mix, toRoom, score.roomSeconds);
    return mix;
}

// Drums and short low notes leave a DC offset, which would thump when the sound starts or stops.
void removeRumble(std::vector<float>& channel) {
    Filter filter;
    filter.tune(kRumbleHertz, 1 / std::numbers::sqrt2_v<float>);
    for (float& sample : channel) sample = filter.next(sample).high;
}

void wrapAround(std::vector<float>& channel, std::size_t length) {
    // The modulo folds a tail longer than the loop over it several times. The length is the
    // divisor, so it must be above zero.
    for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
}

// The RMS of the loudest stretch of the given length.
float loudestRms(const Sound& sound, std::size_t stretch) {
    const auto powerAt = [&](std::size_t i) {
        return (sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i]) / 2.0;
    };
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < sound.length(); ++i) {
        // A running sum: the newest sample enters as the one a stretch earlier leaves. When the
        // stretch is the whole sound, as for a loop, nothing leaves and the result is the plain
        // RMS.
        energy += powerAt(i) - (i < stretch ? 0 : powerAt(i - stretch));
        highest = std::max(highest, energy);
    }
    return static_cast<float>(std::sqrt(highest / static_cast<double>(stretch)));
}

void setLoudness(Sound& sound, float decibels, std::size_t stretch) {
    const float rms = loudestRms(sound, stretch);
    const float gain = rms > 0 ? toGain(decibels) / rms : 0;
    for (auto* channel : sound.channels()) {
        for (float& sample : *channel) sample *= gain;
    }
}

void endInSilence(Sound& sound) {
    const float inaudible = toGain(kInaudibleDecibels);
    const std::size_t fade = toSamples(kFadeOutSeconds);
    // Starting one fade before the end means the resize below never lengthens the sound. Pure
    // silence shrinks to the 1323 samples of the fade.
    std::size_t last = sound.length() - fade;
    while (last > 0 && std::max(std::abs(sound.left[last]), std::abs(sound.right[last])) < inaudible) --last;
    for (auto* channel : sound.channels()) {
        channel->resize(last + fade);
        for (std::size_t i = 0; i < fade; ++i) {
            (*channel)[last + i] *= 1 - static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}

}  // namespace

Sound synthesise(const Score& score) {
    Sound sound = mixVoices(score);
    for (auto* channel : sound.channels()) removeRumble(*channel);
    if (score.loops) {
        for (auto* channel : sound.channels()) wrapAround(*channel, toSamples(score.seconds));
        setLoudness(sound, score.loudness, sound.length());
    } else {
        setLoudness(sound, score.loudness, toSamples(kMomentSeconds));
        endInSilence(sound);
    }
    return sound;
}

float peakOf(const Sound& sound) {
    float peak = 0;
    for (std::size_t i = 0; i < sound.length(); ++i) {
        peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
    }
    return peak;
}

}  // namespace assetc
