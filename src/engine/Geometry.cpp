/*
 * Bounds a transformed rectangle without visiting its four corners: a side's vector shifts the low
 * edge only where it is negative, and widens the box by its magnitude.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::bounds(const Rect& rect) const {
    const Point corner = apply({rect.x, rect.y});
    const Point across = xAxis * rect.width;
    const Point up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

}  // namespace engine
