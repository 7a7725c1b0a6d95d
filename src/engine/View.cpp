/*
 * Fits the window of points onto the surface at one scale, leaving bars where the proportions
 * differ, and converts positions and rectangles through that viewport, which is computed afresh
 * for each call.
 */
#include "engine/View.h"

#include <algorithm>

namespace engine {

Rect View::viewport() const {
    // Without a size in points the game fills the whole surface, which also avoids a division by
    // zero below.
    if (points.width <= 0 || points.height <= 0) return {0, 0, surface.width, surface.height};
    const float scale = std::min(surface.width / points.width, surface.height / points.height);
    const float width = std::max(1.0f, std::round(points.width * scale));
    const float height = std::max(1.0f, std::round(points.height * scale));
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width,
            height};
}

Point View::toPoints(Point pixels) const {
    const Rect area = viewport();
    // With 5 spare rows, floor leaves 2 below and 3 above, so measuring from the top cannot reuse
    // area.y.
    const float topBar = surface.height - area.maxY();
    return {(pixels.x - area.x) * (points.width / area.width),
            (pixels.y - topBar) * (points.height / area.height)};
}

Rect View::pixelsOf(const Rect& area) const {
    const Rect pixels = viewport();
    const float sx = pixels.width / std::max(points.width, 1.0f);
    const float sy = pixels.height / std::max(points.height, 1.0f);
    return {pixels.x + area.x * sx, pixels.y + area.y * sy, area.width * sx, area.height * sy};
}

Rect View::pointsOf(const Rect& area) const {
    const Rect pixels = viewport();
    const float sx = std::max(points.width, 1.0f) / pixels.width;
    const float sy = std::max(points.height, 1.0f) / pixels.height;
    return {(area.x - pixels.x) * sx, (area.y - pixels.y) * sy, area.width * sx, area.height * sy};
}

}  // namespace engine
