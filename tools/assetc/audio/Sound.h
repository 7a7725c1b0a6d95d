#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace assetc {

constexpr int kSampleRate = 44100;

// Stereo samples; full scale is 1.
struct Sound {
    explicit Sound(std::size_t length = 0) : left(length), right(length) {}

    std::size_t length() const { return left.size(); }
    std::array<std::vector<float>*, 2> channels() { return {&left, &right}; }

    std::vector<float> left;
    std::vector<float> right;
};

inline std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline float toGain(float decibels) {
    return std::pow(10.f, decibels / 20);
}

// Adds as much of the source as the target has room for.
inline void mixInto(std::span<float> target, std::span<const float> source, float gain = 1) {
    const std::size_t count = std::min(target.size(), source.size());
    for (std::size_t i = 0; i < count; ++i) target[i] += gain * source[i];
}

}  // namespace assetc
