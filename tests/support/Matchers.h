/*
 * Prints engine values readably in test failures, and compares points and colours within a
 * tolerance. The PrintTo overloads stand in the engine namespace because GoogleTest finds them
 * there by argument-dependent lookup.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Host.h"

namespace engine {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << 'x' << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}
// The unary plus promotes each channel to int; a byte-sized one would otherwise be streamed as a
// character.
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}
inline void PrintTo(const HostCall& call, std::ostream* out) {
    *out << call.method << testing::PrintToString(call.arguments);
}

}  // namespace engine

namespace vemo {

MATCHER_P2(IsNear, point, distance, "") {
    return (arg - point).length() <= distance;
}

MATCHER_P2(IsColorNear, color, tolerance, "") {
    // Taking the channels as int lets the difference go below zero: 250 against 255 is 5 apart.
    const auto close = [this](int a, int b) { return std::abs(a - b) <= tolerance; };
    return close(arg.r, color.r) && close(arg.g, color.g) && close(arg.b, color.b) && close(arg.a, color.a);
}

}  // namespace vemo
