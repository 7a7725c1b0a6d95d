#pragma once

#include <cstdint>
#include <vector>

namespace assetc {

// Straight (not premultiplied) RGBA.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool visible() const { return a != 0; }
    bool operator==(const Colour&) const = default;
};

// Shades of one material, darkest first.
using Ramp = std::vector<Colour>;

inline constexpr Colour kClear{};
inline constexpr Colour kWhite{255, 255, 255, 255};

Colour mix(Colour from, Colour to, double fraction);
Colour faded(Colour colour, double opacity);
Colour blend(Colour top, Colour bottom);
Colour premultiplied(Colour colour);

// The ordered-dither threshold of a pixel, between 0 and 1. It repeats every four pixels.
double ditherThreshold(int x, int y);

// The shade at `level` (0 darkest, 1 lightest). `softness` is the share of each band that is dithered.
Colour shadeOf(const Ramp& ramp, double level, double softness, int x, int y);

}  // namespace assetc
