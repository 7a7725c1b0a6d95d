/*
 * Runs a planet that turns its mouth to the ball, holds the ball and throws it out again. Each
 * sub-step first opens or closes the mouth and then turns the body, either towards the ball or,
 * once the ball is held, by spinning up. Contact with the mouth drives the rest through
 * ApplyForce(), which sizes the ball by its gap, pulls it with a mouse joint and at last welds it
 * on. The flags open and swallowed tie these two paths together.
 */
#include "objects/MonsterPlanet.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/Drawing.h"
#include "objects/Bodies.h"

namespace vemo {
namespace {

// Design points.
constexpr float kLargestRadius = 2000;
constexpr float kMouthDepth = 40;
constexpr Size kMouthArea{208, 48};
constexpr float kEffectDistance = 50;

// The gap between the ball and the mouth, in design points, at which the ball...
constexpr float kStartsShrinking = 100;
constexpr float kIsSwallowed = 40;
constexpr float kHasNoSize = 20;

constexpr Material kCrust{.friction = 0.5f, .restitution = 0.5f};
constexpr Material kMouthSensor{.sensor = true, .mask = kMaskBallOnly};
constexpr float kStrongestPull = 10 * kWeightOfAKilogram;  // m/s²

constexpr float kClipFrameTime = 0.1f;
constexpr int kSuckInFrames = 23;
// The pictures have the mouth at the bottom.
constexpr float kPictureTurn = -90;
constexpr int kShadowZ = 4;
constexpr int kPlanetZ = 5;

}  // namespace

bool MonsterPlanet::CreateFixture() {
    // The radius is tested before anything is made, so a refusal leaves nothing behind.
    // UpdatePosition() comes last because it needs both the sprites and the body.
    if (radius < 1 || radius > kLargestRadius) return false;
    createSprites();
    createFixtures();
    UpdatePosition();
    return true;
}

void MonsterPlanet::createSprites() {
    container_ = makeNode<Node>();
    level_.backSheet->addChild(container_, kPlanetZ);
    shadowSprite_ = CreateSprite_FrameName(worldFrame("monsterplanet_shadow"));
    level_.backSheet->addChild(shadowSprite_, kShadowZ);

    mouth_ = makeMouth();
    // The quarter turn brings the mouth from the bottom of the picture onto the body's x axis,
    // along which the planet aims and spits.
    addPart(mouth_, {2, 2}, kPictureTurn);
    addPart(Sprite::withFrame(worldFrame("monsterplanet_spine")), {-18, 2}, kPictureTurn, kPlanetZ);

    const Point inFront = LSFix(radius + kEffectDistance, 0);
    suckInOverlay_ = Animation::_initme(worldFrames("monsterplanet_suckin_", kSuckInFrames), kClipFrameTime,
                                        {.loop = true});
    blowDust_ = Animation::_initme(worldFrames("monsterplanet_blowdust_", 4), kClipFrameTime);
    addPart(suckInOverlay_, inFront, -kPictureTurn);
    addPart(blowDust_, inFront, kPictureTurn);
    suckInOverlay_->setOpacity(0);
    blowDust_->setOpacity(0);
}

// With its clips in the order of Clip.
Ref<Animation> MonsterPlanet::makeMouth() const {
    const std::vector<std::string> opening = worldFrames("monsterplanet_suck_", 3);
    Ref<Animation> mouth = Animation::_initme(std::vector{opening.front()}, kClipFrameTime);
    mouth->_addAnim(opening, kClipFrameTime);
    mouth->_addAnim(backwards(opening), kClipFrameTime);
    mouth->_addAnim(worldFrames("monsterplanet_blow_", 4), kClipFrameTime);
    mouth->_addAnim(worldFrames("monsterplanet_enter_", 4), kClipFrameTime);
    return mouth;
}

void MonsterPlanet::addPart(Sprite* part, Point offset, float rotation, int z) {
    scaledAsArt(part)->setPosition(offset);
    part->setRotation(rotation);
    container_->addChild(part, z);
}

void MonsterPlanet::createFixtures() {
    body_ = createBody(*level_.physicsWorld, b2_kinematicBody, toMetres(position));
    level_.physicsWorld->addData(
        body_, {.kind = BodyKind::Movable, .rotationMode = 1, .updateHook = [this] { UpdatePosition(); }});
    planetFixture = addCircle(body_, toMetres(radius), kCrust);
    mouthFixture = addBox(body_, kMouthArea, kMouthSensor, {radius, 0});
}

void MonsterPlanet::UpdatePosition() {
    container_->setPosition(LSFix(positionOf(body_), container_));
    container_->setRotation(toRotation(body_->GetAngle()));
    shadowSprite_->setPosition(container_->position() + kShadowOffset);
    shadowSprite_->setRotation(container_->rotation() + kPictureTurn);
}

// The morph has to come first: spit() throws the ball along the present facing, and UpdatePlanet()
// turns the body again as soon as swallowed is false.
void MonsterPlanet::step() {
    morphTowards(level_.morphDirection, *this);
    UpdatePlanet(level_.ballBody());
}

void MonsterPlanet::UpdatePlanet(const b2Body* ball) {
    if (!swallowed) {
        const b2Vec2 way = ball->GetPosition() - body_->GetWorldCenter();
        // This is the angle of way from the x axis. A ball straight above has way (0, 1), so atan2
        // gives 0 and the mouth turns to pi/2, upwards; a ball to the right ends at 0.
        body_->SetTransform(body_->GetPosition(), b2_pi / 2 - std::atan2(way.x, way.y));
        return;
    }
    const float spin = body_->GetAngularVelocity();
    if (spin == rotationvelocitytarget) return;
    // The min and max stop the spin exactly on its target, which the equality test above relies
    // on. With the defaults, 0.05 a sub-step reaches 3 rad/s in about 60 sub-steps.
    body_->SetAngularVelocity(spin < rotationvelocitytarget
                                  ? std::min(spin + rotationacceleration, rotationvelocitytarget)
                                  : std::max(spin - rotationacceleration, rotationvelocitytarget));
}

void MonsterPlanet::morphIncrease() {
    if (open) return;
    open = true;
    fadeSuckIn(255);
    mouth_->_setAnim(Opening);
}

void MonsterPlanet::morphDecrease() {
    if (!open) return;
    open = false;
    // Both joints may exist at once, since swallow() adds the weld and leaves the pull. They must
    // go before spit(), or the weld would hold the ball back; a cleared pullJoint_ lets the next
    // opening pull again.
    for (b2Joint** joint : {&weldJoint_, &pullJoint_}) {
        if (*joint) level_.physicsWorld->DestroyJoint(std::exchange(*joint, nullptr));
    }
    fadeSuckIn(0);
    if (swallowed) {
        spit();
    } else {
        mouth_->_setAnim(Closing);
    }
}

void MonsterPlanet::fadeSuckIn(std::uint8_t opacity) {
    suckInOverlay_->runAction(fadeTo(kClipFrameTime, opacity));
}

// In the body's own coordinates.
b2Vec2 MonsterPlanet::mouthPoint() const {
    return {toMetres(radius - kMouthDepth), 0};
}

// The gap is measured from the ball's centre to a circle through the mouth point. A radius of 120
// puts that circle at 80, so a ball 180 from the planet's centre has a gap of 100, and at 120 the
// gap is 40 and it is swallowed.
void MonsterPlanet::ApplyForce(b2Body* ball) {
    const float gap =
        toPoints((body_->GetWorldCenter() - ball->GetPosition()).Length() - mouthPoint().Length());
    shrinkBall(gap);
    if (!open) {
        // The crust must not close round a ball that is still on its way out.
        if (gap > kIsSwallowed) planetFixture->SetSensor(false);
        return;
    }

    // The mouth point lies inside the crust, so a solid circle would stop the ball before it got
    // there.
    planetFixture->SetSensor(true);
    if (swallowed) return;
    if (!pullJoint_) startPulling(ball);
    if (gap <= kIsSwallowed) {
        swallow(ball);
    } else {
        cancelGravity(ball);
    }
}

// Also lets a ball grow again that has been spat out or dropped.
void MonsterPlanet::shrinkBall(float gap) {
    // Without a pull the size is still updated until it is back at 1. A gap of 60 gives (60 - 20)
    // / 80 = 0.5, and 20 or less gives 0, which also hides the ball.
    if (pullJoint_ || level_.ballSizeFactor != 1) {
        level_.ballSizeFactor = std::clamp((gap - kHasNoSize) / (kStartsShrinking - kHasNoSize), 0.0f, 1.0f);
    }
    level_.setBallVisible(level_.ballSizeFactor > 0);
}

void MonsterPlanet::startPulling(b2Body* ball) {
    const Spring suction{
        .maxForce = ball->GetMass() * kStrongestPull, .frequencyHz = 1, .dampingRatio = 0.5f};
    b2MouseJoint* joint = createMouseJoint(body_, ball, ball->GetWorldCenter(), suction, true);
    joint->SetTarget(body_->GetWorldPoint(mouthPoint()));
    pullJoint_ = joint;
}

void MonsterPlanet::swallow(b2Body* ball) {
    swallowed = true;
    ball_ = ball;
    mouth_->_setAnim(Swallowing);
    fadeSuckIn(0);
    level_.ballSizeFactor = 0;
    level_.setBallVisible(false);

    b2WeldJointDef weld;
    weld.bodyA = ball;
    weld.bodyB = body_;
    // Otherwise Box2D would drop the contacts between the two bodies, and the mouth sensor would
    // no longer notice the ball.
    weld.collideConnected = true;
    weld.localAnchorB = mouthPoint();
    weldJoint_ = level_.physicsWorld->CreateJoint(&weld);
    level_.followWithCamera(body_);
}

void MonsterPlanet::spit() {
    swallowed = false;
    body_->SetAngularVelocity(0);
    ball_->SetLinearVelocity(body_->GetWorldVector({spitvelocity, 0}));
    mouth_->_setAnim(Spitting);
    blowDust_->setOpacity(255);
    blowDust_->_setAnim(0, {.removeWhenDone = true});
    level_.followWithCamera(ball_);
}

}  // namespace vemo
