// The ball's way into a portal and out of its partner. The contact hooks run while the world is locked, so
// they only take notes, and visit() moves the ball.

#include <algorithm>

#include "objects/Bodies.h"
#include "objects/Portal.h"

namespace vemo {
namespace {

// Inside a portal the ball falls through the funnel's outside and through whatever it is set into.
constexpr uint16 kMaskInsidePortal =
    kCategoryBall | kCategoryPortalWall | kCategoryPortalSensor | kCategoryBallSensor;

constexpr float kCameraSpeed = 960;               // design points a second
constexpr float kCameraSlack = 1.2f;              // it does not fly at full speed all the way
constexpr float kExitHeight = toMetres(53);       // above the portal's centre
constexpr float kLeastExitSpeed = toMetres(300);  // m/s

float within(float value, float limit) {
    return std::max(-limit, std::min(value, limit));
}

}  // namespace

void Portal::BeginContact(b2Contact* contact) {
    if (!involves(contact, level_.ballFixture)) return;
    if (involves(contact, entranceSensor_)) FixtureAtEntrance();
    if (involves(contact, preTeleportSensor_)) FixturePreTeleport();
    if (involves(contact, insideSensor_)) FixtureInside();
}

void Portal::EndContact(b2Contact* contact) {
    if (!involves(contact, level_.ballFixture)) return;
    if (involves(contact, entranceSensor_)) EraseFixtureFromEntrance();
    if (involves(contact, preTeleportSensor_)) EraseFixtureFromPreTeleport();
    if (involves(contact, insideSensor_)) EraseFixtureFromInside();
}

void Portal::FixtureAtEntrance() {
    if (passage_.atEntrance) return;
    passage_.atEntrance = true;
    passage_.arrived = false;
}

void Portal::FixturePreTeleport() {
    if (!passage_.atEntrance || passage_.preTeleport) return;
    passage_.preTeleport = true;
    passage_.arrived = false;
    // A fast ball reaches two sensors in one step, and their contacts begin in any order.
    if (passage_.masked) passage_.inside = true;
    coverBall(true);
}

void Portal::FixtureInside() {
    setMask(level_.ballFixture, kMaskInsidePortal);
    passage_.masked = true;
    if (!passage_.preTeleport || passage_.inside) return;
    passage_.inside = true;
    coverBall(true);
}

void Portal::EraseFixtureFromEntrance() {
    passage_.atEntrance = false;
}

void Portal::EraseFixtureFromPreTeleport() {
    if (!std::exchange(passage_.preTeleport, false) || passage_.arrived) return;
    coverBall(false);
    if (passage_.inside) TeleportToPaired();
}

void Portal::EraseFixtureFromInside() {
    if (std::exchange(passage_.inside, false)) coverBall(false);
    if (!std::exchange(passage_.masked, false)) return;
    const auto holdsBall = [](const auto& portal) { return portal->passage_.masked; };
    if (!portals_ || std::ranges::none_of(*portals_, holdsBall)) setMask(level_.ballFixture, kMaskAll);
}

void Portal::TeleportToPaired() {
    // Freezing the ball, as a flight or an explosion does, ends its contacts without its having moved.
    const b2Body* ball = level_.ballBody();
    if (!currentPartner || level_.teleporting || ball->GetType() != b2_dynamicBody) return;

    level_.teleporting = true;
    level_.setBallVisible(false);
    const b2Vec2 flight = level_.GetCameraForTarget_b2(body->GetPosition()) -
                          level_.GetCameraForTarget_b2(currentPartner->body->GetPosition());
    teleport_ = {currentPartner, ball->GetLinearVelocity(), flight.Length() * kCameraSlack / kCameraSpeed};
}

void Portal::advanceTeleport(float dt) {
    if (level_.exploded) return;
    if (teleport_->elapsed == 0) takeBall();
    if (teleport_->elapsed < teleport_->travelTime) {
        teleport_->elapsed += dt;
        return;
    }
    comeOut(*teleport_->partner, teleport_->velocity);
    teleport_.reset();
    level_.teleporting = false;
}

void Portal::takeBall() {
    level_.switchOffTractorBeams();
    if (teleport_->travelTime == 0) return;
    level_.ballBody()->SetType(b2_staticBody);
    level_.followWithCamera(teleport_->partner->body);
    if (LevelCamera* camera = level_.levelCamera()) camera->leadLimit = kCameraSpeed;
}

void Portal::comeOut(Portal& partner, b2Vec2 entryVelocity) {
    b2Body* ball = level_.ballBody();
    ball->SetType(b2_dynamicBody);
    EraseFixtureFromEntrance();
    EraseFixtureFromInside();
    EraseFixtureFromPreTeleport();
    partner.receiveBall();

    const float turn = body->GetAngle() - partner.body->GetAngle();
    flip = std::abs(toDegrees(turn)) >= 90;
    ball->SetLinearVelocity(exitVelocity(entryVelocity, partner));
    ball->SetTransform(exitPoint(ball->GetPosition(), partner), ball->GetAngle() + turn);

    level_.lastBallVelocity = ball->GetLinearVelocity();
    level_.followWithCamera(ball);
    level_.setBallVisible(true);
}

void Portal::receiveBall() {
    passage_ = {.masked = true, .inside = true, .arrived = true};
    setMask(level_.ballFixture, kMaskInsidePortal);
    coverBall(true);
}

b2Vec2 Portal::exitPoint(b2Vec2 entry, const Portal& partner) const {
    const float across = within(body->GetLocalPoint(entry).x, toMetres(partner.allowedxexit));
    return partner.body->GetWorldPoint({flip == partner.flip ? across : -across, kExitHeight});
}

b2Vec2 Portal::exitVelocity(b2Vec2 entry, const Portal& partner) const {
    const b2Vec2 in = body->GetLocalVector(entry);
    if (in.Length() < b2_epsilon) return {0, 0};  // it has no direction to keep
    const float slant = within(toDegrees(std::atan2(in.x, -in.y)), partner.alloweddegrees);
    const b2Vec2 out{0, std::max(in.Length(), kLeastExitSpeed)};
    return partner.body->GetWorldVector(rotatePoint(out, flip == partner.flip ? slant : -slant));
}

}  // namespace vemo
