#pragma once

#include <span>
#include <vector>

#include "core/Prelude.h"

namespace vemo {

// Cuts a simple polygon of either winding into triangles, ear by ear.
class Triangulate {
public:
    Triangulate() = delete;

    // Appends three points for each triangle, counter-clockwise. Gives false, and keeps the triangles found
    // so far, for a contour that has fewer than three points or runs out of ears.
    static bool Process(std::span<const Point> contour, std::vector<Point>& result);

    // Positive for a counter-clockwise contour.
    static float Area(std::span<const Point> contour);

    // For a counter-clockwise triangle, edges included.
    static bool InsideTriangle(Point a, Point b, Point c, Point point);

private:
    // Whether corner v of what is left, between u and w, is an ear.
    static bool Snip(std::span<const Point> corners, std::size_t u, std::size_t v, std::size_t w);
};

}  // namespace vemo
