/*
 * Box2D calls these methods while it draws a world's debug data, and they turn its metres into
 * design points for the renderer. Polygons, axes and the radius of a solid circle all come down to
 * DrawSegment. Every pen is made by penOf, so colours are swapped in that one place.
 */
#include "game/PhysicsDebugDraw.h"

#include "engine/Renderer.h"

namespace vemo {
namespace {

constexpr int kCircleSegments = 32;
constexpr float kAxisLength = 0.4f;  // metres

constexpr float kLineWidth = 2;

// Static bodies, the editor's handles among them, come in a pale green that is lost on sky and hills.
constexpr Color kPaleGreen{127, 229, 127};
constexpr Color kMagenta{255, 40, 200};

Pen penOf(const b2Color& color, float width = kLineWidth) {
    // The fraction is cut, not rounded, and kPaleGreen relies on it: 0.5 gives 127 and 0.9 gives
    // 229. Rounding 0.5 up to 128 would make the comparison below miss.
    const auto channel = [](float fraction) { return static_cast<std::uint8_t>(fraction * 255); };
    const Color given{channel(color.r), channel(color.g), channel(color.b)};
    return {.color = given == kPaleGreen ? kMagenta : given, .width = width};
}

}  // namespace

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // The remainder closes the outline: with four corners the last edge runs from 3 to 0. A count
    // of 0 draws nothing.
    for (int32 i = 0; i < count; ++i) DrawSegment(vertices[i], vertices[(i + 1) % count], color);
}

// Solids are only outlined too, so that the pictures they belong to show through.
void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    DrawPolygon(vertices, count, color);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    renderer().drawCircle(toPoints(center), toPoints(radius), kCircleSegments, penOf(color));
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                       const b2Color& color) {
    DrawCircle(center, radius, color);
    // The radius along the body's axis shows how far the circle has turned.
    DrawSegment(center, center + radius * axis, color);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    renderer().drawLine(toPoints(from), toPoints(to), penOf(color));
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    renderer().drawPoint(toPoints(point), penOf(color, size));
}

}  // namespace vemo
