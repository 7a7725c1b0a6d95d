#include "assetc/audio/Space.h"

#include <algorithm>
#include <vector>

namespace assetc {
namespace {

// Delays in samples. They are primes, so that no two reflections keep step and ring.
struct Walls {
    std::size_t reflections[5];
    std::size_t scatters[2];
};
constexpr Walls kLeftWalls = {{1301, 1559, 1811, 2083, 2411}, {241, 587}};
constexpr Walls kRightWalls = {{1373, 1619, 1889, 2161, 2339}, {277, 541}};

constexpr float kReflectionGain = 0.3f;
constexpr float kScatterGain = 0.6f;
constexpr float kBrightness = 0.45f;  // how far a dulled signal follows its input each sample

// The signal delayed, dulled and fed back into itself.
std::vector<float> repeatsOf(std::span<const float> input, std::size_t delay, float feedback) {
    // Far below hearing, but it keeps a dying repeat out of the very slow subnormal floats.
    constexpr float kFloor = 1e-20f;
    std::vector<float> repeats(input.size());
    float dulled = 0;
    for (std::size_t i = delay; i < input.size(); ++i) {
        dulled += kBrightness * (input[i - delay] + feedback * repeats[i - delay] + kFloor - dulled);
        repeats[i] = dulled;
    }
    return repeats;
}

// An all-pass filter: it smears each reflection in time without colouring it.
void scatter(std::vector<float>& signal, std::size_t delay) {
    const std::vector<float> input = signal;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float earlier = i < delay ? 0 : input[i - delay] + kScatterGain * signal[i - delay];
        signal[i] = earlier - kScatterGain * input[i];
    }
}

void addReflections(std::vector<float>& channel, std::span<const float> sent, const Walls& walls,
                    float decaySeconds) {
    std::vector<float> wash(sent.size());
    for (const std::size_t delay : walls.reflections) {
        const float feedback = toGain(-60 * static_cast<float>(delay) / (decaySeconds * kSampleRate));
        mixInto(wash, repeatsOf(sent, delay, feedback), kReflectionGain);
    }
    for (const std::size_t delay : walls.scatters) scatter(wash, delay);
    mixInto(channel, wash);
}

}  // namespace

void addEcho(Sound& mix, std::span<const float> sent, double delaySeconds, float feedback) {
    const std::size_t delay = std::max<std::size_t>(toSamples(delaySeconds), 1);
    // One line of twice the delay holds the even repeats; the odd ones are the same, a delay earlier.
    const std::vector<float> repeats = repeatsOf(sent, 2 * delay, feedback * feedback);
    mixInto(mix.left, std::span(repeats).subspan(std::min(delay, repeats.size())));
    mixInto(mix.right, repeats, feedback);
}

void addRoom(Sound& mix, std::span<const float> sent, float decaySeconds) {
    addReflections(mix.left, sent, kLeftWalls, decaySeconds);
    addReflections(mix.right, sent, kRightWalls, decaySeconds);
}

}  // namespace assetc
