#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace vemo {

// In pixels.
struct SurfaceSize {
    static constexpr int kLongestSide = 16384;

    int width = 1280;
    int height = 720;

    // From text such as "960x640".
    static std::optional<SurfaceSize> parse(std::string_view text);

    bool operator==(const SurfaceSize&) const = default;
    std::string text() const;
    engine::Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    // Throws a HostError unless the game can be laid out on it.
    void check() const;
};

}  // namespace vemo
