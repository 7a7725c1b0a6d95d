#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace vemo {

// In pixels.
struct SurfaceSize {
    // Far beyond any screen, and still a picture that fits in memory and draws in a frame.
    static constexpr int kLongestSide = 8192;

    int width = 1280;
    int height = 720;

    // From text such as "960x640".
    static std::optional<SurfaceSize> parse(std::string_view text);

    bool operator==(const SurfaceSize&) const = default;
    std::string text() const;
    engine::Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    // Throws a HostError unless the game can be laid out on it.
    void check() const;
    // Throws a HostError unless a renderer whose viewports reach `largest` can draw all of it.
    void checkDrawable(SurfaceSize largest) const;
};

}  // namespace vemo
