/*
 * Builds Box2D bodies and fixtures from plain values, and moves a body's sprites and node to where
 * the body is. The circle and box makers only prepare a shape and leave the rest to addFixture.
 */
#include "objects/Bodies.h"

namespace vemo {

b2Body* createBody(b2World& world, b2BodyType type, b2Vec2 position, float angle) {
    b2BodyDef body;
    body.type = type;
    body.position = position;
    body.angle = angle;
    return world.CreateBody(&body);
}

// Box2D clones the shape, so callers may pass one that lives on their stack.
b2Fixture* addFixture(b2Body* body, const b2Shape& shape, const Material& material) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = material.friction;
    fixture.restitution = material.restitution;
    fixture.density = material.density;
    fixture.isSensor = material.sensor;
    fixture.filter.categoryBits = material.category;
    fixture.filter.maskBits = material.mask;
    return body->CreateFixture(&fixture);
}

b2Fixture* addCircle(b2Body* body, float radius, const Material& material) {
    b2CircleShape circle;
    circle.m_radius = radius;
    return addFixture(body, circle, material);
}

b2Fixture* addBox(b2Body* body, Size size, const Material& material, Point center, float angle) {
    b2PolygonShape box;
    // SetAsBox takes half extents, so 64 by -32 points becomes 32 by 16 before the conversion to
    // metres.
    box.SetAsBox(toMetres(std::abs(size.width) / 2), toMetres(std::abs(size.height) / 2), toMetres(center),
                 angle);
    return addFixture(body, box, material);
}

// Changes a copy of the whole filter, so that the category and the group stay as they were.
void setMask(b2Fixture* fixture, uint16 mask) {
    b2Filter filter = fixture->GetFilterData();
    filter.maskBits = mask;
    fixture->SetFilterData(filter);
}

// The body must have a record. In rotation mode 0 the sprites and the node keep their own
// rotation.
void followBody(b2Body* body) {
    const box2dData& data = *dataOf(body);
    const auto place = [&](Node* node, Point offset) {
        node->setPosition(LSFix(positionOf(body) + offset, node));
        if (data.rotationMode != 0) node->setRotation(toRotation(body->GetAngle()));
    };
    for (Sprite* sprite : data.sprites) place(sprite, sprite->tag() == kTagShadow ? kShadowOffset : Point{});
    if (!data.node) return;
    // Only a kRotateCentred node is shifted: one of 40 by 20 goes 20 to the left and 10 down.
    const Size size = data.rotationMode == kRotateCentred ? data.node->contentSize() : Size{};
    place(data.node, -Point{size.width, size.height} / 2);
}

}  // namespace vemo
