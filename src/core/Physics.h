#pragma once

#include <box2d/box2d.h>

#include "core/Layout.h"

// Units, collision categories, and the ways round the pitfalls of Box2D.
namespace vemo {

inline constexpr float kPointsPerMetre = 32;

constexpr float toMetres(float points) {
    return points / kPointsPerMetre;
}
constexpr float toPoints(float metres) {
    return metres * kPointsPerMetre;
}
inline b2Vec2 toMetres(Point p) {
    return {toMetres(p.x), toMetres(p.y)};
}
inline Point toPoints(b2Vec2 v) {
    return {toPoints(v.x), toPoints(v.y)};
}

// In design points.
inline Point positionOf(const b2Body* body) {
    return toPoints(body->GetPosition());
}

// Nodes turn clockwise in degrees, bodies the other way in radians.
constexpr float toBodyAngle(float rotation) {
    return -toRadians(rotation);
}
constexpr float toRotation(float bodyAngle) {
    return -toDegrees(bodyAngle);
}

// Clockwise.
inline b2Vec2 rotatePoint(b2Vec2 v, float degrees) {
    const Point turned = rotatePoint(Point{v.x, v.y}, degrees);
    return {turned.x, turned.y};
}

// Collision categories.
inline constexpr uint16 kCategoryScenery = 0x0001;
inline constexpr uint16 kCategoryBall = 0x0002;
inline constexpr uint16 kCategoryPortalWall = 0x0004;
inline constexpr uint16 kCategoryPortalLip = 0x0008;
inline constexpr uint16 kCategoryPortalSensor = 0x0020;
inline constexpr uint16 kCategoryBallSensor = 0x0040;
inline constexpr uint16 kCategoryDebris = 0x0080;
inline constexpr uint16 kMaskAll = 0xFFFF;
inline constexpr uint16 kMaskBallOnly = kCategoryBall;
inline constexpr uint16 kMaskShapeEdge = kCategoryBall | kCategoryDebris;

// Which fixture of a contact is A depends on recycled ids, so never count on it.
inline bool involves(const b2Contact* contact, const b2Fixture* fixture) {
    return contact->GetFixtureA() == fixture || contact->GetFixtureB() == fixture;
}
inline b2Fixture* otherFixture(b2Contact* contact, const b2Fixture* known) {
    return contact->GetFixtureA() == known ? contact->GetFixtureB() : contact->GetFixtureA();
}

// A dynamic body with only edges has no mass, and a joint would have no force on it.
inline void ensureMass(b2Body* body) {
    if (body->GetType() != b2_dynamicBody || body->GetMass() > 0) return;
    const b2MassData oneKilogram{.mass = 1, .center = {0, 0}, .I = 0};
    body->SetMassData(&oneKilogram);
}

// For the next physics step.
inline void cancelGravity(b2Body* body) {
    body->ApplyForceToCenter(-body->GetMass() * body->GetWorld()->GetGravity(), true);
}

// In newtons. Springs are as strong as so many times the weight of what they hold, whatever a level's
// gravity.
inline constexpr float kWeightOfAKilogram = 9.8f;

struct Spring {
    float maxForce;  // newtons
    float frequencyHz = 5;
    float dampingRatio = 0.7f;
};

// A mouse joint that takes hold of `body` at `target`. The body must have its final mass.
inline b2MouseJoint* createMouseJoint(b2Body* anchor, b2Body* body, b2Vec2 target, const Spring& spring,
                                      bool collideConnected = false) {
    b2MouseJointDef joint;
    joint.bodyA = anchor;
    joint.bodyB = body;
    joint.target = target;
    joint.maxForce = spring.maxForce;
    joint.collideConnected = collideConnected;
    b2LinearStiffness(joint.stiffness, joint.damping, spring.frequencyHz, spring.dampingRatio, anchor, body);
    return static_cast<b2MouseJoint*>(body->GetWorld()->CreateJoint(&joint));
}

}  // namespace vemo
