/*
 * Holds the ball in a round sensor, pulls it towards the centre and keeps its speed within a
 * range. CreateFixture has to succeed before anything else is called, since the other methods use
 * its sprites and sensor. LockBody starts a hold, and each step then updates the force from the
 * morph, pushes the held ball and moves the animation on. ClearBody ends the hold, also when the
 * force reaches 0.
 */
#include "objects/GravityWell.h"

#include <algorithm>

#include "core/Drawing.h"
#include "objects/Bodies.h"
#include "objects/Canvas.h"

namespace vemo {
namespace {

constexpr float kSmallestRadius = 1;
constexpr float kLargestRadius = 2000;
constexpr Material kSensor{.sensor = true, .category = kCategoryBallSensor, .mask = kMaskBallOnly};

// The pulses are painted in premultiplied colours, so the canvas has to be blended that way too.
Sprite* makeRingSprite(Texture* picture) {
    Sprite* sprite = makeCanvasSprite(picture);
    sprite->setBlend(Blend::Premultiplied);
    return sprite;
}

// Box2D leaves a vector of almost no length as it is, so a ball at rest or right at the centre
// causes no division by zero.
b2Vec2 normalized(b2Vec2 vector) {
    vector.Normalize();
    return vector;
}

}  // namespace

bool GravityWell::CreateFixture() {
    if (radius < kSmallestRadius || radius > kLargestRadius) return false;
    createSprites();

    b2Body* body = createBody(*level_.physicsWorld, b2_staticBody, toMetres(position));
    // The record lists the sprites, so they are made first. The hook keeps a pointer to this well,
    // which must therefore outlive the hook.
    level_.physicsWorld->addData(
        body, {.kind = BodyKind::Movable,
               .sprites = {staticRingSprite_, activeRingSprite_, staticCentreSprite_, activeCentreSprite_},
               .updateHook = [this] { UpdatePosition(); }});
    sensorFixture = addCircle(body, toMetres(radius), kSensor);
    UpdateForce();
    return true;
}

void GravityWell::createSprites() {
    // Holding this pointer also keeps the pictures from being dropped when the cache makes room.
    pictures_ = GravityWell_Cache::of(radius);
    activeCentreSprite_ = scaledAsArt(Sprite::withFile("gravitywell_center_active.png"));
    staticCentreSprite_ = scaledAsArt(Sprite::withFile("gravitywell_center_static.png"));
    activeRingSprite_ = makeRingSprite(QB_LoadGravityWellActive(*pictures_, 0));
    staticRingSprite_ = makeRingSprite(QB_LoadGravityWellStatic(*pictures_));
    for (Sprite* sprite : {activeCentreSprite_, staticCentreSprite_, activeRingSprite_, staticRingSprite_}) {
        level_.addChild(sprite);
    }
}

void GravityWell::UpdatePosition() const {
    followBody(sensorFixture->GetBody());
}

void GravityWell::step(float dt) {
    if (canMorph(level_.morphDirection)) {
        morphTowards(level_.morphDirection, *this, dt);
        UpdateForce();
    }
    ApplyGravity();
    visit(dt);
}

void GravityWell::morphDecrease(float dt) {
    MorphClock::morphDecrease(dt);
    // Even a well that goes on pulling: lifting the finger is the way out of it.
    ClearBody();
}

void GravityWell::UpdateForce() {
    force = mix(forcenormal, forceactive, morphFraction);
    if (force == 0) ClearBody();

    // A well that pulls only at rest is measured against its normal force. With a full force of
    // 10, a force of 2.5 gives an activity of 0.25, and opacities of 63 for the active sprites and
    // 191 for the static ones.
    const float fullForce = forceactive != 0 ? forceactive : forcenormal;
    activity = fullForce != 0 ? std::clamp(force / fullForce, 0.0f, 1.0f) : 0;

    const auto show = [](Sprite* sprite, float share) {
        sprite->setOpacity(static_cast<std::uint8_t>(share * 255));
        sprite->setVisible(share > 0);
    };
    for (Sprite* sprite : {activeRingSprite_, activeCentreSprite_}) show(sprite, activity);
    for (Sprite* sprite : {staticRingSprite_, staticCentreSprite_}) show(sprite, 1 - activity);
}

void GravityWell::LockBody(b2Body* ball) {
    if (force == 0) return;
    // Suspensions are counted by the level, so a repeated touch during one hold must not add
    // another.
    if (!heldBall) level_.suspendBallDamping();
    level_.followWithCamera(sensorFixture->GetBody());
    heldBall = ball;
}

void GravityWell::ClearBody() {
    if (!heldBall) return;
    level_.resumeBallDamping();
    // The hold is cleared as the camera is handed back to the ball, so a second call does nothing
    // and damping is resumed once.
    level_.followWithCamera(std::exchange(heldBall, nullptr));
}

void GravityWell::ApplyGravity() {
    if (!heldBall) return;
    // Multiplying by the mass makes the rates accelerations, the same for a ball of any weight.
    const auto accelerate = [this](b2Vec2 rate) {
        heldBall->ApplyForceToCenter(heldBall->GetMass() * rate, true);
    };
    cancelGravity(heldBall);

    const b2Vec2 velocity = heldBall->GetLinearVelocity();
    // Pushes along the direction of travel, so only the speed changes: with the default 15 for
    // both limits, a ball at 20 m/s is braked and one at 12 is sped up.
    if (velocity.Length() > velocitymax) {
        accelerate(-acceleration * normalized(velocity));
    } else if (velocity.Length() < velocitymin) {
        accelerate(acceleration * normalized(velocity));
    }
    // The pull is equally strong at any distance from the centre.
    accelerate(force * normalized(sensorFixture->GetBody()->GetWorldCenter() - heldBall->GetPosition()));
}

void GravityWell::visit(float dt) {
    if (activity == 0) return;
    // For a radius of 100 the loop lasts 0.68 seconds, so 0.70 becomes 0.02. The clock stands
    // still while the well is inactive.
    animClock_ = pictures_->look.wrapped(animClock_);
    activeRingSprite_->setTexture(QB_LoadGravityWellActive(*pictures_, pictures_->look.frameAt(animClock_)));
    animClock_ += dt;
}

}  // namespace vemo
