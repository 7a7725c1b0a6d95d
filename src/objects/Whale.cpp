/*
 * Carries the ball on a whale's back, launches it and then sinks the whale. Actions move the
 * sprite, and update makes the physics body follow it, measures its speed and, until the launch,
 * sets the ball on the seat. init chooses between swimming and bobbing and prepares the action,
 * which the first _resumemovement starts. After launch the skin stays a sensor until the ball is
 * clear of it, and a delayed call replaces the movement with the dive.
 */
#include "objects/Whale.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/Drawing.h"
#include "objects/Bodies.h"

namespace vemo {
namespace {

// Design points.
constexpr float kRadius = 176;
constexpr Point kCentreFromBall{4, -190};
constexpr float kBobDepth = 16;
constexpr float kSinkDepth = 1200;
constexpr float kFastestDrift = 5000;  // per second

// Seconds.
constexpr float kBobTime = 1.5f;
constexpr float kSinkTime = 10;
constexpr float kSwimmerLingers = 1;
constexpr float kBobberLingers = 0.5f;
constexpr float kSpoutFrameTime = 0.1f;

// A sensor until the ball has left its back.
constexpr Material kSkin{.friction = 0.5f, .restitution = 0.5f, .sensor = true};

// The anchor is where the ball rides, just above the blowhole. The spout's place is in art pixels.
struct Facing {
    Point anchor;
    Point spout;
};
// The two anchors mirror each other about 0.5, so the blowhole stays under the ball when the
// picture is flipped.
constexpr Facing kFacingLeft{{0.3909091f, 1.05f}, {31, 74}};
constexpr Facing kFacingRight{{0.6090909f, 1.05f}, {55, 74}};

constexpr std::uint8_t kShadowOpacity = 63;
constexpr int kShadowZ = -10;

Action* gently(Action* action) {
    return easeInOut(action, 2);
}

}  // namespace

void Whale::init(LevelLayer& level) {
    ballFixture_ = level.ballFixture;
    // A static body does not fall, which leaves update free to place the ball.
    ballFixture_->GetBody()->SetType(b2_staticBody);
    createSprites(level.midSheet);
    whaleBody = createBody(*level.physicsWorld, b2_kinematicBody, {0, 0});
    addCircle(whaleBody, toMetres(kRadius), kSkin);

    // From x = 400 to x = 1000 at a speed of 200 a leg takes 3 seconds. A speed of 0, or ends
    // closer than one frame's travel, make the whale bob instead.
    const float legTime = movespeed > 0 ? std::abs(moveone.x - movetwo.x) / movespeed : 0;
    if (!level.editMode && legTime >= kFrameTime && std::isfinite(legTime)) {
        prepareSwim(legTime);
    } else {
        prepareBob();
    }
}

void Whale::createSprites(Node* batch) {
    whaleSprite = CreateSprite_FrameName(worldFrame("whale"), {}, kArtScale, kFacingLeft.anchor);
    batch->addChild(whaleSprite);
    whaleSprite->setPosition(LSFix(positionOf(ballFixture_->GetBody()), whaleSprite));

    // The offset is divided by kArtScale because the parent's scale multiplies it again.
    whaleShadow_ = CreateSprite_FrameName(worldFrame("whale"), kShadowOffset / kArtScale, 1, {0, 0});
    whaleShadow_->setColor(kBlack);
    whaleShadow_->setOpacity(kShadowOpacity);
    whaleSprite->addChild(whaleShadow_, kShadowZ);

    std::vector<std::string> frames = worldFrames("whale_", 6);
    // Repeating the first frame lets the spout finish on the picture it rests on.
    frames.push_back(frames.front());
    spout_ = Animation::_initme(frames, kSpoutFrameTime);
    spout_->setAnchor({0, 0});
    spout_->_pause();
    whaleSprite->addChild(spout_);
}

void Whale::prepareSwim(float legTime) {
    // The first leg leads to movetwo, so the whale must face that way before it starts.
    FlipX_2();
    swimAction_ = repeatForever(sequence(gently(moveTo(legTime, movetwo)), call(this, &Whale::FlipX_1),
                                         gently(moveTo(legTime, moveone)), call(this, &Whale::FlipX_2)));
}

void Whale::prepareBob() {
    FlipX_Left();
    bobAction_ =
        repeatForever(sequence(gently(moveBy(kBobTime, {0, -kBobDepth})), moveBy(kBobTime, {0, kBobDepth})));
}

void Whale::FlipX_1() {
    moveone.x < movetwo.x ? FlipX_Left() : FlipX_Right();
}

void Whale::FlipX_2() {
    moveone.x < movetwo.x ? FlipX_Right() : FlipX_Left();
}

void Whale::face(bool right) {
    const Facing& facing = right ? kFacingRight : kFacingLeft;
    whaleSprite->setAnchor(facing.anchor);
    whaleSprite->setFlipX(right);
    whaleShadow_->setFlipX(right);
    spout_->setPosition(facing.spout);
}

void Whale::_resumemovement() {
    // The action may be started only once; later calls just lift the suspension.
    if (std::exchange(movementStarted_, true)) {
        whaleSprite->setSuspended(false);
    } else {
        whaleSprite->runAction(swimAction_ ? swimAction_ : bobAction_);
    }
}

void Whale::_pausemovement() {
    if (movementStarted_) whaleSprite->setSuspended(true);
}

void Whale::update(float dt) {
    const Point seat = LSFix(whaleSprite->position());
    whaleSprite->setPosition(seat);

    const b2Vec2 centre = toMetres(seat + kCentreFromBall);
    // Measured before the body is moved, while it still holds the last position. Without any time
    // passed the old speed stands.
    if (dt > 0) velocity_ = (1 / dt) * (centre - whaleBody->GetPosition());
    whaleBody->SetTransform(centre, 0);

    b2Body* ball = ballFixture_->GetBody();
    if (launched_) {
        turnSolidOnceClear();
    } else {
        ball->SetTransform(toMetres(seat), ball->GetAngle());
    }
}

void Whale::turnSolidOnceClear() {
    b2Fixture* skin = whaleBody->GetFixtureList();
    if (!skin->IsSensor()) return;
    // The skin remains a sensor while the shapes overlap. Turned solid too early, it would push
    // the ball away.
    skin->SetSensor(b2TestOverlap(skin->GetShape(), 0, ballFixture_->GetShape(), 0, whaleBody->GetTransform(),
                                  ballFixture_->GetBody()->GetTransform()));
}

void Whale::launch() {
    if (std::exchange(launched_, true)) return;
    spout_->_replay();
    // Box2D ignores a velocity set on a static body, so the type has to change first.
    ballFixture_->GetBody()->SetType(b2_dynamicBody);
    ballFixture_->GetBody()->SetLinearVelocity(force);
    whaleSprite->runAction(swimAction_ ? sequence(delay(kSwimmerLingers), call(this, &Whale::Sink))
                                       : sequence(delay(kBobberLingers), call(this, &Whale::SinkEase)));
}

// It keeps its sideways speed on the way down.
Action* Whale::dive() const {
    // The speed is read when the dive begins, not at launch: 60 points a second carry the whale
    // 600 sideways in 10 seconds.
    const float drift = std::clamp(toPoints(velocity_.x), -kFastestDrift, kFastestDrift);
    return moveBy(kSinkTime, {drift * kSinkTime, -kSinkDepth});
}

void Whale::Sink() {
    // The swimming action repeats for ever and would otherwise go on moving the sprite during the
    // dive.
    whaleSprite->stopAllActions();
    whaleSprite->runAction(dive());
}

void Whale::SinkEase() {
    whaleSprite->stopAllActions();
    whaleSprite->runAction(gently(dive()));
}

}  // namespace vemo
