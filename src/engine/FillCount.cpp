/*
 * Adds up the area of the quads drawn in a frame, then expresses it as multiples of the surface's
 * area.
 */
#include "engine/FillCount.h"

#include <algorithm>

#include "engine/Quads.h"

namespace engine {

void FillCount::count(std::span<const Vertex> vertices, const Output& output, Size outputSize,
                      const View& view) {
    if (!on_) return;
    const auto [width, height] = outputSize;
    const Rect whole{0, 0, width, height};
    const Rect within = output.clipped ? whole.overlap(output.clip) : whole;
    const Rect pixels = output.target ? whole : view.viewport();
    // Turns an area in points into one in pixels: an output of 100 by 100 points shown on 200 by
    // 200 pixels gives 4. The floor of 1 keeps an empty output from dividing by zero.
    const float scale = pixels.width * pixels.height / std::max(width * height, 1.0f);
    for (std::size_t i = 0; i + 6 <= vertices.size(); i += 6) {
        const Rect shown = around(vertices.subspan(i, 6)).overlap(within);
        filled_ += shown.width * shown.height * scale;
    }
}

void FillCount::endFrame(Size surface) {
    const float surfacePixels = surface.width * surface.height;
    lastFrame_ = surfacePixels > 0 ? filled_ / surfacePixels : 0;
    filled_ = 0;
}

}  // namespace engine
