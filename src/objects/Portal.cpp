// Portal: its making, pairing and look. The ball's way through it is in PortalTeleport.cpp.

#include "objects/Portal.h"

#include <array>

#include "core/Drawing.h"
#include "objects/Bodies.h"

namespace vemo {
namespace {

// Design points.
constexpr float kHalfWidth = Portal::kWidth / 2;
constexpr float kStreamStart = 40;
constexpr float kStreamLength = 160;
constexpr float kStreamSpeed = -100;  // a second, into the mouth
constexpr float kHandleDistance = 200;

constexpr int kShadowZ = 2;
constexpr int kFunnelZ = 3;
constexpr int kWheelZ = 4;
constexpr int kAboveBall = 4;  // added to the last two

constexpr std::uint8_t kUnpairedOpacity = 127;
constexpr Color kBaseColor{31, 38, 76};
constexpr std::array kGroupColors{Color{128, 128, 128}, Color{65, 155, 208}, Color{226, 121, 27},
                                  Color{46, 205, 89}, Color{206, 72, 226}};

// The funnel's right side; the left is its mirror image.
struct Edge {
    Point from;
    Point to;
    uint16 category;
};
// Sideways run for each point of height, about 0.573. The last edge drops 172 from (101, 84) to
// about (2.4, -88), where it almost meets its mirror image.
constexpr float kSlope = kHalfWidth / 164;
constexpr Point kMouthCorner{kHalfWidth - 7, 87};
constexpr Point kRimCorner{kHalfWidth + 7, 84};
constexpr Edge kEdges[] = {
    {kMouthCorner, kMouthCorner - Point{kSlope, 1} * 7, kCategoryPortalWall},
    {kMouthCorner, kRimCorner, kCategoryPortalWall},
    {kRimCorner, kRimCorner - Point{kSlope, 1} * 172, kCategoryPortalLip},
};

// Takes negative groups too: 7 gives 2, and -1 gives (-1 + 5) % 5 = 4. Groups that lie 5 apart
// look alike without being partners.
Color groupColor(int group) {
    const int count = kGroupColors.size();
    return kGroupColors[(group % count + count) % count];
}

}  // namespace

// The hooks that Create registers hold the portal's address, so it is built on the heap, where it
// stays put. The file is read first, because the sprites and the body start from its values.
std::unique_ptr<Portal> Portal::InitWithFileData(LineReader& reader, LevelLayer& level) {
    auto portal = std::make_unique<Portal>(level);
    portal->LoadFileData(reader);
    portal->Create();
    return portal;
}

// Keys may come in any order. Unknown ones are skipped, absent ones keep their defaults, and
// running out of lines ends the block just as "done" does.
void Portal::LoadFileData(LineReader& reader) {
    while (std::optional<Line> line = reader.nextOfAnyLength()) {
        const std::string_view key = line->key();
        if (key == "done") return;
        if (key == "position") line->read(position);
        if (key == "rotation") line->read(rotation);
        if (key == "groupnormal") line->read(groupnormal);
        if (key == "groupactive") line->read(groupactive);
        if (key == "angularvelocity") line->read(angularvelocity);
        if (key == "flip") line->read(flip);
        if (key == "alloweddegrees") line->read(alloweddegrees);
        if (key == "allowedxexit") line->read(allowedxexit);
    }
}

// The order matters: the sensors hang on the body that createFunnel makes, and the stream and the
// handle are placed through that body's transform.
void Portal::Create() {
    createSprites();
    createFunnel();
    createSensors();
    createStream();
    if (level_.editMode) AddRotationBody();
}

void Portal::createSprites() {
    baseSprite_ = addSprite("portal-base.png", kFunnelZ);
    openingSprite = addSprite("portal-opening.png", kFunnelZ);
    shadowSprite_ = addSprite("portal-shadow.png", kShadowZ);
    wheelSprite_ = addSprite("portal-wheel.png", kWheelZ);
    baseSprite_->setColor(kBaseColor);
    tint(groupnormal);
}

Sprite* Portal::addSprite(std::string_view file, int z) {
    Sprite* sprite = scaledAsArt(Sprite::withFile(file));
    sprite->setPosition(position);
    level_.addChild(sprite, z);
    return sprite;
}

void Portal::createFunnel() {
    body = createBody(*level_.physicsWorld, b2_kinematicBody, toMetres(position), toBodyAngle(rotation));
    // The editor saves the angle of the body, which must not depend on the moment of saving.
    if (!level_.editMode) body->SetAngularVelocity(toMetres(angularvelocity));
    level_.physicsWorld->addData(body,
                                 {.kind = BodyKind::Movable,
                                  .rotationMode = 1,
                                  .pickPriority = kPickPortal,
                                  .movedHook = [this] { ChangePosition(); },
                                  .updateHook = [this] { UpdatePosition(); },
                                  .beginContactHook = [this](b2Contact* contact) { BeginContact(contact); },
                                  .endContactHook = [this](b2Contact* contact) { EndContact(contact); }});
    for (const auto& [from, to, category] : kEdges) {
        for (const float side : {1.0f, -1.0f}) {
            b2EdgeShape edge;
            edge.SetTwoSided(toMetres(Point{side * from.x, from.y}), toMetres(Point{side * to.x, to.y}));
            addFixture(body, edge, {.friction = 0.5f, .restitution = 0.3f, .category = category});
        }
    }
}

// In the portal's frame the entrance is centred at height 133 and the pre-teleport sensor at 83,
// while the triangle reaches from 82 down to its tip at -84. The contact hooks tell them apart by
// the pointers kept here.
void Portal::createSensors() {
    constexpr Material kSensor{.sensor = true, .category = kCategoryPortalSensor};
    const std::array corners{toMetres(Point{0, 10 - kHalfWidth}),
                             toMetres(Point{kHalfWidth - 4, kHalfWidth - 12}),
                             toMetres(Point{4 - kHalfWidth, kHalfWidth - 12})};
    b2PolygonShape triangle;
    triangle.Set(corners.data(), corners.size());
    insideSensor_ = addFixture(body, triangle, kSensor);
    preTeleportSensor_ = addBox(body, {kWidth - 68, 20}, kSensor, {0, 83});
    entranceSensor_ = addBox(body, {kWidth - 52, 40}, kSensor, {0, 133});
}

void Portal::createStream() {
    stream_ = ParticleCylinder::Init(level_.backSheet, nullptr);
    stream_->SetLength(kStreamLength);
    stream_->speed = kStreamSpeed;
    placeStream();
    stream_->Create();
}

// The stream's 0 degrees runs to the right and the mouth faces +y, hence the quarter turn: an
// upright portal gives -90. The start lies 40 above the centre, and the negative speed carries the
// specks towards it.
void Portal::placeStream() {
    stream_->SetPosition(toLevel({0, kStreamStart}));
    stream_->SetRotation(toRotation(body->GetAngle()) - 90);
}

// From the portal's frame to the level's, in design points.
Point Portal::toLevel(Point local) const {
    return toPoints(body->GetWorldPoint(toMetres(local)));
}

void Portal::AddRotationBody() {
    rotationHandle = createBody(*level_.physicsWorld, b2_staticBody, toMetres(toLevel({0, kHandleDistance})));
    addCircle(rotationHandle, 1, {.sensor = true});
    level_.physicsWorld->addData(rotationHandle, {.kind = BodyKind::Movable,
                                                  .pickPriority = kPickPortalHandle,
                                                  .movedHook = [this] { ChangePositionRotate(); }});
}

// Only the editor has a handle, hence the check. It goes back to 200 points in front of the mouth,
// whatever distance it had been dragged to.
void Portal::ChangePosition() {
    if (!rotationHandle) return;
    rotationHandle->SetTransform(toMetres(toLevel({0, kHandleDistance})), rotationHandle->GetAngle());
}

void Portal::ChangePositionRotate() {
    const b2Vec2 towards = rotationHandle->GetPosition() - body->GetPosition();
    // A handle straight above the portal makes atan2 return a quarter turn; taking that off leaves
    // 0, the angle with the mouth on top. The handle itself stays where it was dragged.
    body->SetTransform(body->GetPosition(), std::atan2(towards.y, towards.x) - b2_pi / 2);
}

void Portal::UpdatePosition() {
    const Point center = positionOf(body);
    // The wheel follows the centre but, unlike the other sprites, does not turn with the body.
    wheelSprite_->setPosition(center);
    for (Sprite* sprite : {baseSprite_, openingSprite, shadowSprite_}) {
        sprite->setPosition(center);
        sprite->setRotation(toRotation(body->GetAngle()));
    }
    placeStream();
}

// In a group of more than two the later pairs win: all lead to the last, and that to the one before it.
void Portal::PreparePortalGroups(const std::vector<std::unique_ptr<Portal>>& portals) {
    for (const auto& portal : portals) {
        for (const auto& other : portals) {
            if (other == portal) continue;
            if (other->groupactive == portal->groupactive) portal->activePartner_ = other.get();
            if (other->groupnormal == portal->groupnormal) portal->normalPartner_ = other.get();
        }
        portal->portals_ = &portals;
        portal->currentPartner = portal->normalPartner_;
        // Needed even when no partner was found: switchPartner returns early for an unchanged
        // partner, so a portal that starts without one would never be dimmed.
        portal->UpdateGroup();
    }
}

void Portal::step(float dt) {
    // The flag is the level's, not the portal's, so the exit cannot lose its partner, and with it
    // its contacts, while the ball is on its way.
    if (!level_.teleporting) morphTowards(level_.morphDirection, *this);
    visit(dt);
}

void Portal::visit(float dt) {
    if (teleport_) advanceTeleport(dt);
    stream_->intensity = 1;
    stream_->visit(dt);
}

// Asking again for the same partner changes nothing. When both groups lead to one partner, the
// colour therefore stays as it is too.
void Portal::switchPartner(Portal* partner, int group) {
    if (partner == currentPartner) return;
    currentPartner = partner;
    tint(group);
    UpdateGroup();
}

void Portal::tint(int group) {
    for (Sprite* sprite : {openingSprite, wheelSprite_, shadowSprite_}) sprite->setColor(groupColor(group));
}

// Without a partner the portal is half transparent, shows no specks and has a mask of 0, so that
// nothing touches it. Releasing the ball at the end also clears `inside`, so a later end of
// contact at the pre-teleport sensor starts no teleport.
void Portal::UpdateGroup() {
    for (Sprite* sprite : {baseSprite_, openingSprite, wheelSprite_, shadowSprite_}) {
        sprite->setOpacity(currentPartner ? 255 : kUnpairedOpacity);
    }
    stream_->setParticleOpacity(currentPartner ? 1 : 0);
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        setMask(fixture, currentPartner ? kMaskAll : 0);
    }
    // A ball that has only just arrived has no contact yet whose end would free it.
    if (!currentPartner && passage_.masked) EraseFixtureFromInside();
}

// Sets fixed layers, 3 or 7 for the funnel and 4 or 8 for the wheel, so repeated calls do no harm.
// The shadow stays at 2.
void Portal::coverBall(bool cover) {
    const int lift = cover ? kAboveBall : 0;
    level_.reorderChild(baseSprite_, kFunnelZ + lift);
    level_.reorderChild(openingSprite, kFunnelZ + lift);
    level_.reorderChild(wheelSprite_, kWheelZ + lift);
}

void Portal::UpdateVectorMask() {
    // receiveBall leaves preTeleport false, so `arrived` counts in its place for a ball on its way
    // out. The polygon is in level coordinates and goes stale as soon as the portal moves or
    // turns.
    if (passage_.inside && (passage_.arrived || passage_.preTeleport)) SetVectorMask(level_.ballBody());
}

// Hides what there is of the ball below the mouth.
void Portal::SetVectorMask(b2Body* ball) const {
    // The top at 80 matches the lower ends of the short inner edges, 87 - 7. The sides reach 94 +
    // 50 = 144 from the axis, so a ball that sticks out through the funnel's side is hidden there
    // as well.
    constexpr float kSide = kHalfWidth + 50;
    constexpr float kTop = 80;
    constexpr float kBottom = -20;
    if (box2dData* data = dataOf(ball)) {
        data->maskPolygon = {toLevel({-kSide, kBottom}), toLevel({kSide, kBottom}), toLevel({kSide, kTop}),
                             toLevel({-kSide, kTop})};
    }
}

}  // namespace vemo
