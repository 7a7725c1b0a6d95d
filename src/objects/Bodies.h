#pragma once

#include "core/box2dData.h"

// What the level objects share in making and following their bodies.
namespace vemo {

// A sprite with this tag follows its body at kShadowOffset.
inline constexpr int kTagShadow = 450;
inline constexpr Point kShadowOffset{-8, -8};

// The rotation mode of a node that is placed by its lower left corner, and is to have its middle on the body.
inline constexpr int kRotateCentred = 99;

// A fixture but for its shape.
struct Material {
    float friction = 0.2f;
    float restitution = 0;
    float density = 0;
    bool sensor = false;
    uint16 category = kCategoryScenery;
    uint16 mask = kMaskAll;
};

// The position is in metres, the angle in radians.
b2Body* createBody(b2World& world, b2BodyType type, b2Vec2 position, float angle = 0);
b2Fixture* addFixture(b2Body* body, const b2Shape& shape, const Material& material);
// Around the body's origin. The radius is in metres.
b2Fixture* addCircle(b2Body* body, float radius, const Material& material);
// The size and the centre are in design points, the angle in radians.
b2Fixture* addBox(b2Body* body, Size size, const Material& material, Point center = {}, float angle = 0);
// Changes what the fixture collides with.
void setMask(b2Fixture* fixture, uint16 mask);

// Places the sprites and the node of the body's record where the body is.
void followBody(b2Body* body);

}  // namespace vemo
