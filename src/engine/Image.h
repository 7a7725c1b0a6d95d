#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// Premultiplied pixels, top row first.
struct Image {
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Color fill = kTransparent)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void flipVertically();

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

// Decodes a PNG or a .pvr.ccz file. Gives nothing for one that is damaged or larger than kMaxSide.
std::optional<Image> decodeImage(std::string_view bytes);

}  // namespace engine
