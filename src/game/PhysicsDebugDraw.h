/*
 * Lets Box2D draw a physics world through the game's renderer: the world is given an instance by
 * SetDebugDraw and calls the overrides below with places in metres.
 */
#pragma once

#include "core/Physics.h"

namespace vemo {

// Draws a physics world's shapes, joints and centres of mass in design points.
class PhysicsDebugDraw : public b2Draw {
public:
    // Box2D reports only the kinds of things whose bits are set here. The bounding boxes have a
    // bit of their own, which is left out.
    PhysicsDebugDraw() { SetFlags(e_shapeBit | e_jointBit | e_pairBit | e_centerOfMassBit); }

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
};

}  // namespace vemo
