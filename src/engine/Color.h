#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const {
        const auto scaled = [this](int channel) { return static_cast<std::uint8_t>(channel * a / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

// How new pixels (source) combine with those already there (destination).
enum class Blend {
    Premultiplied,  // one, one minus source alpha
    Straight,       // source alpha, one minus source alpha
    Erase,          // zero, one minus source alpha
    Replace,        // one, zero
};

}  // namespace engine
