#include "engine/Quads.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// How near a texel's edge, in texels, the centre of a pixel must be for rounding to decide which texel it
// shows; and, filtered, how near a step of the weights, in steps. Both are several times what rounding the
// corners of a quad has been seen to move.
constexpr double kTexelDoubt = 3e-4;
constexpr double kWeightDoubt = 0.05;
// Two quads that differ by less than this, in texels, at their corners map the texture alike: a third of
// the doubt at a texel's edge.
constexpr double kSameTexel = 1e-4;

}  // namespace

bool isUprightQuad(std::span<const Vertex> corners) {
    const auto at = [&](std::size_t i) { return corners[i].position; };
    const auto uv = [&](std::size_t i) { return corners[i].coordinate; };
    const bool level = at(0).y == at(1).y && at(0).x == at(2).x && at(1).x == at(5).x && at(2).y == at(5).y;
    const bool turned = at(0).x == at(1).x && at(0).y == at(2).y && at(1).y == at(5).y && at(2).x == at(5).x;
    return (level || turned) && at(3) == at(2) && at(4) == at(1) && uv(0).y == uv(1).y &&
           uv(0).x == uv(2).x && uv(1).x == uv(5).x && uv(2).y == uv(5).y && uv(3) == uv(2) &&
           uv(4) == uv(1) &&
           std::ranges::all_of(corners, [&](const auto& corner) { return corner.color == corners[0].color; });
}

std::array<Vertex, 6> wholeViewQuad(Size points) {
    const auto [width, height] = points;
    return {{{{0, 0}, {0, 0}, kWhite},
             {{width, 0}, {1, 0}, kWhite},
             {{0, height}, {0, 1}, kWhite},
             {{0, height}, {0, 1}, kWhite},
             {{width, 0}, {1, 0}, kWhite},
             {{width, height}, {1, 1}, kWhite}}};
}

Rect around(std::span<const Vertex> corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.position.x; });
    const auto [bottom, top] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.position.y; });
    return {left.position.x, bottom.position.y, right.position.x - left.position.x,
            top.position.y - bottom.position.y};
}

bool cropQuad(std::span<const Vertex> quad, const Rect& box, std::vector<Vertex>& into) {
    // Where the box cuts an edge, as a share of the way from its first corner to the other.
    const auto cut = [](float from, float to, float low, float high) -> std::pair<float, float> {
        const float a = std::clamp((low - from) / (to - from), 0.0f, 1.0f);
        const float b = std::clamp((high - from) / (to - from), 0.0f, 1.0f);
        return std::minmax(a, b);
    };
    const Vertex& corner = quad[0];
    const Point first = quad[1].position;   // along the bottom edge of the texture
    const Point second = quad[2].position;  // along its left edge
    // Turned by a right angle, the bottom edge runs up or down.
    const bool turned = corner.position.x == first.x && corner.position.y != first.y;
    const auto [s0, s1] = turned ? cut(corner.position.y, first.y, box.y, box.maxY())
                                 : cut(corner.position.x, first.x, box.x, box.maxX());
    const auto [t0, t1] = turned ? cut(corner.position.x, second.x, box.x, box.maxX())
                                 : cut(corner.position.y, second.y, box.y, box.maxY());
    if (s1 <= s0 || t1 <= t0) return false;
    const auto at = [&](float s, float t) {
        const Point position =
            turned
                ? Point{std::lerp(corner.position.x, second.x, t), std::lerp(corner.position.y, first.y, s)}
                : Point{std::lerp(corner.position.x, first.x, s), std::lerp(corner.position.y, second.y, t)};
        return Vertex{position,
                      {std::lerp(corner.coordinate.x, quad[1].coordinate.x, s),
                       std::lerp(corner.coordinate.y, quad[2].coordinate.y, t)},
                      corner.color};
    };
    const Vertex bottomLeft = at(s0, t0);
    const Vertex bottomRight = at(s1, t0);
    const Vertex topLeft = at(s0, t1);
    into.insert(into.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, at(s1, t1)});
    return true;
}

namespace {

// Of an upright quad: where a texture coordinate lands, and the coordinate that lands at a point. The
// bottom edge runs from corner 0 to corner 1, the left edge from corner 0 to corner 2.
struct QuadMap {
    explicit QuadMap(std::span<const Vertex> quad)
        : origin(quad[0].position),
          along(quad[1].position - quad[0].position),
          up(quad[2].position - quad[0].position),
          start(quad[0].coordinate),
          span{quad[1].coordinate.x - quad[0].coordinate.x, quad[2].coordinate.y - quad[0].coordinate.y} {}

    bool isFlat() const {
        return span.x == 0 || span.y == 0 || (along.x == 0 && along.y == 0) || (up.x == 0 && up.y == 0);
    }

    Point pointAt(Point coordinate) const {
        const float s = (coordinate.x - start.x) / span.x;
        const float t = (coordinate.y - start.y) / span.y;
        return origin + along * s + up * t;
    }

    // Upright, one of the two edges runs along x and the other along y.
    Point coordinateAt(Point point) const {
        const bool turned = along.x == 0;
        const float s = turned ? (point.y - origin.y) / along.y : (point.x - origin.x) / along.x;
        const float t = turned ? (point.x - origin.x) / up.x : (point.y - origin.y) / up.y;
        return {start.x + span.x * s, start.y + span.y * t};
    }

    Point origin;
    Point along;
    Point up;
    Point start;
    Point span;
};

}  // namespace

Rect pointsShowing(std::span<const Vertex> quad, const Rect& texels) {
    const QuadMap map(quad);
    if (map.isFlat()) return around(quad);
    // Upright, the quad maps the box's opposite corners to opposite corners.
    const Point a = map.pointAt({texels.x, texels.y});
    const Point b = map.pointAt({texels.maxX(), texels.maxY()});
    return Rect{a.x, a.y, 0, 0}.around({b.x, b.y, 0, 0});
}

bool showTexelsAlike(std::span<const Vertex> a, std::span<const Vertex> b, Size textureSize) {
    const QuadMap first(a);
    if (first.isFlat() || QuadMap(b).isFlat() || a[0].color != b[0].color) return false;
    return std::ranges::all_of(b.first(3), [&](const Vertex& corner) {
        const Point coordinate = first.coordinateAt(corner.position);
        return std::abs(coordinate.x - corner.coordinate.x) * textureSize.width < kSameTexel &&
               std::abs(coordinate.y - corner.coordinate.y) * textureSize.height < kSameTexel;
    });
}

bool mayTexelsFallOtherwise(const Call& call, std::span<const Vertex> quad, const View& view) {
    const Texture* texture = call.batch.texture.get();
    if (!texture) return false;
    const Rect viewport = view.viewport();
    const auto [width, height] = texture->size();
    // Along one edge of the texture: from a pixel coordinate to another, within the pixels from low to high,
    // texture coordinates from one to another, for a texture of this many texels.
    const auto ties = [&](double from, double to, double low, double high, double start, double end,
                          double texels) {
        if (from == to || start == end) return false;
        const int first = static_cast<int>(std::ceil(std::max(std::min(from, to), low) - 0.5));
        const int last = static_cast<int>(std::floor(std::min(std::max(from, to), high) - 0.5));
        int count = last - first + 1;
        // Where a pixel is a simple share of a texel, the same few fractions come round again.
        const double eighths = (end - start) * texels / (to - from) * 8;
        if (std::abs(eighths - std::round(eighths)) < 1e-6) count = std::min(count, 8);
        for (int i = 0; i < count; ++i) {
            const double centre = first + i + 0.5;
            double texel = (start + (centre - from) / (to - from) * (end - start)) * texels;
            if (call.smooth) texel = (texel - 0.5) * 256;
            if (std::abs(texel - std::round(texel)) < (call.smooth ? kWeightDoubt : kTexelDoubt)) return true;
        }
        return false;
    };
    const Point corner = quad[0].position;
    const Point first = quad[1].position;
    const Point second = quad[2].position;
    const bool turned = corner.x == first.x && corner.y != first.y;
    const auto pixelX = [&](float x) { return view.pixelsOf({x, 0, 0, 0}).x; };
    const auto pixelY = [&](float y) { return view.pixelsOf({0, y, 0, 0}).y; };
    const auto acrossX = [&](float from, float to, float start, float end, float texels) {
        return ties(pixelX(from), pixelX(to), viewport.x, viewport.maxX(), start, end, texels);
    };
    const auto acrossY = [&](float from, float to, float start, float end, float texels) {
        return ties(pixelY(from), pixelY(to), viewport.y, viewport.maxY(), start, end, texels);
    };
    const Point uv = quad[0].coordinate;
    if (turned) {
        return acrossY(corner.y, first.y, uv.x, quad[1].coordinate.x, width) ||
               acrossX(corner.x, second.x, uv.y, quad[2].coordinate.y, height);
    }
    return acrossX(corner.x, first.x, uv.x, quad[1].coordinate.x, width) ||
           acrossY(corner.y, second.y, uv.y, quad[2].coordinate.y, height);
}

}  // namespace engine
