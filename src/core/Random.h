#pragma once

#include <cstdlib>

// All chance in the game comes from the C library's 48-bit generator, which fixed layouts reseed.
namespace vemo {

// From a up to, but not including, b.
inline float QB_GetRandomFloat(float a, float b) {
    constexpr float kRange = 2147483648.0f;
    const auto draw = static_cast<float>(lrand48());
    return a == b ? a : draw / (kRange / (b - a)) + a;
}

// From 0 to count - 1; 0 when there is nothing to choose from.
inline int randomBelow(int count) {
    const long draw = lrand48();
    return count > 0 ? static_cast<int>(draw % count) : 0;
}

// From 0 to 0.999, in thousandths.
inline float randomFraction() {
    return static_cast<float>(randomBelow(1000)) / 1000;
}

}  // namespace vemo
