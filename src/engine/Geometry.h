/*
 * Supplies the value types for positions, sizes, rectangles and affine maps. A rectangle is stored
 * as its low corner and its size, and the far edges are computed when asked for, so the tests and
 * combinations expect a width and height that are not negative. Transforms are built on the
 * arithmetic of points, which they use both for positions and for directions.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float toDegrees(float radians) {
    return radians * 57.29578f;
}

// A position or a displacement, y upwards unless said otherwise.
struct Point {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    float length() const { return std::sqrt(x * x + y * y); }
};

// Exactly `to` at t = 1, whatever the rounding.
template <class T>
constexpr T mix(T from, T to, float t) {
    // Without the special case, mixing from 1e8 to 1 would end at 0, because the difference rounds
    // to -1e8 in a float.
    return t == 1 ? to : from + (to - from) * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Size size() const { return {width, height}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }

    // Edges count as inside in all three tests.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool contains(const Rect& other) const {
        return other.x >= x && other.maxX() <= maxX() && other.y >= y && other.maxY() <= maxY();
    }
    // Rectangles that merely touch do intersect, although their overlap is empty: spans 0 to 10
    // and 10 to 20 give true here and a width of 0 below.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    // Empty, with no width or height, where they do not overlap.
    constexpr Rect overlap(const Rect& other) const {
        // For spans 0 to 4 and 6 to 9, left is 6 and the width 4 - 6, raised to 0. An empty result
        // therefore keeps a position, so test its width and height rather than comparing it with
        // Rect().
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(std::min(maxX(), other.maxX()) - left, 0.0f),
                std::max(std::min(maxY(), other.maxY()) - bottom, 0.0f)};
    }
    // The smallest rectangle around both.
    constexpr Rect around(const Rect& other) const {
        // An empty rectangle still counts as a point: a default one joined with {5, 5, 1, 1} gives
        // {0, 0, 6, 6}.
        const float left = std::min(x, other.x);
        const float bottom = std::min(y, other.y);
        return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
    }
};

// Maps p to origin + xAxis * p.x + yAxis * p.y.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point apply(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }

    // `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner axes are directions, so this origin must not be added to them; the inner
        // origin is a position and goes through apply. Order matters: a doubling times a shift by
        // 3 takes 1 to 8, the shift times the doubling takes it to 5.
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }

    // The smallest upright rectangle around the transformed one.
    Rect bounds(const Rect& rect) const;
};

}  // namespace engine
