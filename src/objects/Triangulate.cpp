/*
 * Triangulates by ear clipping: Process walks round the remaining corners, lets Snip judge each
 * one, and cuts off those that pass until two are left.
 */
#include "objects/Triangulate.h"

#include <algorithm>

namespace vemo {
namespace {

float cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

bool Triangulate::Process(std::span<const Point> contour, std::vector<Point>& result) {
    if (contour.size() < 3) return false;

    std::vector<Point> corners(contour.begin(), contour.end());
    if (Area(contour) <= 0) std::ranges::reverse(corners);
    const auto wrapped = [&](std::size_t index) { return index < corners.size() ? index : 0; };

    // Two laps without an ear end the search; each cut starts the count afresh for the smaller
    // polygon.
    std::size_t triesLeft = 2 * corners.size();
    std::size_t v = corners.size() - 1;
    while (corners.size() > 2) {
        const std::size_t u = wrapped(v);
        v = wrapped(u + 1);
        const std::size_t w = wrapped(v + 1);
        if (Snip(corners, u, v, w)) {
            result.insert(result.end(), {corners[u], corners[v], corners[w]});
            // After the erasure v names the corner that followed, or one past the end, which
            // wrapped() turns into 0.
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(v));
            triesLeft = 2 * corners.size();
        } else if (--triesLeft == 0) {
            return false;
        }
    }
    return true;
}

float Triangulate::Area(std::span<const Point> contour) {
    if (contour.empty()) return 0;
    float doubled = 0;
    Point previous = contour.back();
    for (const Point point : contour) doubled += cross(std::exchange(previous, point), point);
    return doubled * 0.5f;
}

bool Triangulate::InsideTriangle(Point a, Point b, Point c, Point point) {
    return cross(c - b, point - b) >= 0 && cross(a - c, point - c) >= 0 && cross(b - a, point - a) >= 0;
}

bool Triangulate::Snip(std::span<const Point> corners, std::size_t u, std::size_t v, std::size_t w) {
    // A reflex corner is refused, but a straight one passes and yields a triangle without area.
    if (cross(corners[v] - corners[u], corners[w] - corners[u]) < 0) return false;
    for (std::size_t other = 0; other < corners.size(); ++other) {
        if (other == u || other == v || other == w) continue;
        // Edges count as inside, so a corner that merely touches the triangle also blocks the cut.
        if (InsideTriangle(corners[u], corners[v], corners[w], corners[other])) return false;
    }
    return true;
}

}  // namespace vemo
