/*
 * Does arithmetic on straight RGBA colours: mixing, fading, laying one over another, and picking a
 * shade from a ramp with ordered dither. Computed channels go through one helper that clamps to
 * 0..255 and rounds.
 */
#include "assetc/picture/Colour.h"

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

std::uint8_t channel(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

Colour mix(Colour from, Colour to, double fraction) {
    const auto between = [fraction](int a, int b) { return channel(a + (b - a) * fraction); };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

Colour faded(Colour colour, double opacity) {
    colour.a = channel(colour.a * opacity);
    // Alpha 0 always becomes kClear, so that invisible pixels compare equal whatever they were
    // before.
    return colour.visible() ? colour : kClear;
}

Colour blend(Colour top, Colour bottom) {
    if (!top.visible()) return bottom;
    if (top.a == 255) return top;
    // A top of alpha 128 on an opaque bottom gives 128 + 127 = 255, so its share of the mix is 128
    // / 255. The top is visible here, so the divisor is above 0.
    const double alpha = top.a + bottom.a * (255 - top.a) / 255.0;
    Colour result = mix(bottom, top, top.a / alpha);
    result.a = channel(alpha);
    return result;
}

Colour premultiplied(Colour colour) {
    const auto scaled = [&](int value) { return channel(value * colour.a / 255.0); };
    return {scaled(colour.r), scaled(colour.g), scaled(colour.b), colour.a};
}

double ditherThreshold(int x, int y) {
    constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kBayer[y & 3][x & 3] + 0.5) / 16;
}

Colour shadeOf(const Ramp& ramp, double level, double softness, int x, int y) {
    const auto shades = static_cast<double>(ramp.size());
    // Four shades, level 0.5 and softness 1 give about 1.53 to 2.47, so pixels split between
    // shades 1 and 2. The ramp must not be empty.
    const double position = level * shades + (ditherThreshold(x, y) - 0.5) * softness;
    return ramp[static_cast<std::size_t>(std::clamp(position, 0.0, shades - 1))];
}

}  // namespace assetc
